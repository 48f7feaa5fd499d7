// Where every localized text comes from. A StringSource is one opened view of
// a string table; a PackEnv opens them. The library's PackEnv is the pack
// file, ResourceDLL.dll beside the host executable (FilePackEnv); tests hand
// the dictionaries texts from memory instead (MemoryPackEnv).

#ifndef LEXO_CORE_STRING_SOURCE_H_
#define LEXO_CORE_STRING_SOURCE_H_

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace lexo {

// File name of the language pack, looked for next to the host executable (or
// in LEXO_PACK_DIR).
inline constexpr char kResourceModuleName[] = "ResourceDLL.dll";
// The error shown, once per opening, when the pack cannot be opened.
inline constexpr char kResourceErrorText[] = "Cannot load ResourceDLL.DLL";
inline constexpr char kResourceErrorCaption[] = "Error";
// A text longer than this many characters is cut.
inline constexpr size_t kMaxStringChars = 299;

// The pack a load read: whether an opening during the load succeeded and
// gave at least one of the texts the load asked for, the path of the file it
// opened (UTF-8, as the library carries paths), and the language of its
// strings ("fr"; "" when they are in several languages or in one without a
// known code). Empty when no opening succeeded, or when the module opened
// gave none of the texts (a file cut short, some other module).
struct PackRecord {
  bool read = false;
  std::string path;
  std::string language;
};

// One opened string table. Reads never fail as far as the caller sees.
class StringSource {
 public:
  virtual ~StringSource() = default;
  // The text of string resource id, or "" (no such string, empty, no table).
  virtual std::string GetString(unsigned id) const = 0;
};

// A source without texts: what an opening of a missing pack reads.
class NoTexts final : public StringSource {
 public:
  std::string GetString(unsigned) const override { return std::string(); }
};

// Opens string sources. Each call to OpenSource is one opening: where the
// table cannot be opened, that opening reports it (once) and its source reads
// "" for every identifier that the host executable does not hold itself.
class PackEnv {
 public:
  virtual ~PackEnv() = default;
  virtual std::unique_ptr<StringSource> OpenSource() = 0;
  // Calls read(source, context) over one opening, closed when read returns:
  // the same opening as OpenSource gives, without a source on the heap where
  // the environment can do without (the load's shared pack).
  using ReadOpening = void (*)(const StringSource& source, void* context);
  virtual void WithOpening(ReadOpening read, void* context) {
    const std::unique_ptr<StringSource> source = OpenSource();
    read(*source, context);
  }
  // Tells the environment that the library's load is over.
  virtual void EndLoad() {}
  // The pack the load read; nothing for texts that come from no file.
  virtual PackRecord LoadedPack() const { return PackRecord(); }
};

// The load idiom of a dictionary that reads its texts from one opening:
// build(source) over one opening of env, closed when build returns. Where
// that fails (out of memory), build runs again over NoTexts, as a missing pack
// reads, so that the dictionary keeps what needs no text; false when that
// fails too. build starts from nothing each time and the caller commits what
// it built only on true.
// read(source) over one opening of env (PackEnv::WithOpening).
template <class Read>
void WithOneOpening(PackEnv& env, Read&& read) {
  using Function = std::remove_reference_t<Read>;
  env.WithOpening([](const StringSource& source, void* context) { (*static_cast<Function*>(context))(source); },
                  const_cast<void*>(static_cast<const void*>(&read)));
}

template <class Build>
bool LoadFromOneOpening(PackEnv& env, Build&& build) noexcept {
  try {
    const std::unique_ptr<StringSource> source = env.OpenSource();
    build(static_cast<const StringSource&>(*source));
    return true;
  } catch (...) {
  }
  try {
    build(static_cast<const StringSource&>(NoTexts()));
    return true;
  } catch (...) {
  }
  return false;
}

// The pack file. While the load is on (from construction to EndLoad), every
// opening shares the one module the first successful opening opened, and each
// string block is read from it once: the load costs one opening of the file
// and one read of its strings. The answers stay those of separate openings:
// an opening that finds no shared module tries the file itself and shows the
// error box when it cannot open it, so a missing pack gives one box per
// opening. Sources still open when the load ends keep the module and read it
// directly from then on; later openings open the file each for itself.
//
// Used by one thread at a time: the loading thread during the load, and
// afterwards the calls that must not overlap any other call (registrations).
class FilePackEnv final : public PackEnv {
 public:
  // The pack at path; by default ResourceDLL.dll in the folder of
  // platform::PackFolder(): LEXO_PACK_DIR when set, else the host
  // executable's folder. The folder is chosen once, here.
  FilePackEnv();
  explicit FilePackEnv(std::string path);
  ~FilePackEnv() override;
  FilePackEnv(const FilePackEnv&) = delete;
  FilePackEnv& operator=(const FilePackEnv&) = delete;

  std::unique_ptr<StringSource> OpenSource() override;
  void WithOpening(ReadOpening read, void* context) override;
  // Ends the load's sharing now.
  void EndLoad() override;
  // The file the load's first successful opening opened, once the load has
  // read a text from it (else nothing). Openings after the load
  // (registrations of two-state kinds) change nothing here.
  PackRecord LoadedPack() const override { return m_loaded; }

  // One opening of the file at path, without sharing (tools that inspect a
  // pack): reports as every opening does when the file cannot be opened.
  static std::unique_ptr<StringSource> OpenFile(const std::string& path);

  struct OpenedPack;

 private:
  std::string m_path;
  bool m_loading = true;
  std::shared_ptr<OpenedPack> m_shared;  // null until an opening succeeds
  PackRecord m_loaded;
};

// Texts held in memory, for tests: every opening gives a source over the same
// texts (later changes included) and is counted.
class MemoryPackEnv final : public PackEnv {
 public:
  MemoryPackEnv() = default;
  explicit MemoryPackEnv(std::map<unsigned, std::string> texts);

  std::unique_ptr<StringSource> OpenSource() override;
  void Set(unsigned id, std::string text) { m_texts[id] = std::move(text); }
  int Openings() const { return m_openings; }

 private:
  std::map<unsigned, std::string> m_texts;
  int m_openings = 0;
};

}  // namespace lexo

#endif  // LEXO_CORE_STRING_SOURCE_H_
