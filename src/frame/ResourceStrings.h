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

  bool IsOpen() const;

  // The text of string resource id, or "" (no such string, empty, no module).
  std::string GetString(unsigned id) const;

 private:
  friend class CResourceLoad;
  struct Module;

  Module* m_hModule;  // never null; shared with the load and its other sources
};

// The library's load, as the sources opened during it see it. While one is
// active (on the loading thread), every source opened with the default
// constructor, including those of ComposeString, uses the one module the
// first of them opened, and each string is read from it once: the load then
// costs one opening and one read per string rather than one opening per
// source. The answers stay those of separate openings: a source that finds
// no opened module tries to open the pack itself and shows the error box when
// it cannot, so a missing pack still gives one box per source; texts are
// those the module held when they were first read. Sources still open when
// the load ends (the data-kind dictionary's) keep the module and read it
// directly from then on.
class CResourceLoad {
 public:
  CResourceLoad();
  ~CResourceLoad() { End(); }
  CResourceLoad(const CResourceLoad&) = delete;
  CResourceLoad& operator=(const CResourceLoad&) = delete;

  // Ends the load now; later sources open the pack each for itself.
  void End();

 private:
  friend class CResourceStrings;
  CResourceLoad* m_outer;                        // the load active before this one, if any
  CResourceStrings::Module* m_module = nullptr;  // null until a source opens the pack
  bool m_active = true;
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
