// The source of every localized text: the string table of the resource-only
// module ResourceDLL.dll in the host executable's folder.

#ifndef LEXO_FRAME_RESOURCE_STRINGS_H_
#define LEXO_FRAME_RESOURCE_STRINGS_H_

#include <initializer_list>
#include <memory>
#include <string>

namespace lexo {
namespace platform {
class ResourceModule;
}

// File name of the language pack, looked for next to the host executable.
inline constexpr char kResourceModuleName[] = "ResourceDLL.dll";
// The error shown, once per opening, when the pack cannot be opened.
inline constexpr char kResourceErrorText[] = "Cannot load ResourceDLL.DLL";
inline constexpr char kResourceErrorCaption[] = "Error";
// A text longer than this many characters is cut.
inline constexpr size_t kMaxStringChars = 299;

// One open handle on the resource module. Opening never fails as far as the
// caller sees: when the module cannot be opened the error box is shown once
// and every read gives the empty string.
class CResourceStrings {
 public:
  // Opens ResourceDLL.dll in the host executable's folder.
  CResourceStrings();
  // Opens the module at path (for tools that inspect a pack).
  explicit CResourceStrings(const std::string& path);
  ~CResourceStrings();
  CResourceStrings(const CResourceStrings&) = delete;
  CResourceStrings& operator=(const CResourceStrings&) = delete;

  bool IsOpen() const { return m_hModule != nullptr; }

  // The text of string resource id, or "" (no such string, empty, no module).
  std::string GetString(unsigned id) const;

 private:
  std::unique_ptr<platform::ResourceModule> m_hModule;
};

// Joins the strings of ids into one label text, through a source of its own
// opened for the call: before each piece the text loses its trailing white
// space and the piece its leading white space; the piece then replaces every
// "%1" of the text, else every "%2", else becomes the text if it is empty,
// else is appended after one space.
std::string ComposeString(std::initializer_list<unsigned> ids);
std::string ComposeString(const unsigned* ids, size_t count);
// The same, reading the pieces from source.
std::string ComposeString(const CResourceStrings& source, const unsigned* ids, size_t count);

}  // namespace lexo

#endif  // LEXO_FRAME_RESOURCE_STRINGS_H_
