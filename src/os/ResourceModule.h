// Read-only access to the string table of a resource-only Windows module
// (PE32 or PE32+), the form of a Lexo language pack.
//
// The file is untrusted input: any user can replace it. Only a regular file is
// opened; it is read with bounded reads (never mapped), and every offset and
// size taken from it is checked against the file before use. Whatever cannot
// be read yields the empty string; nothing is thrown. Why it could not be
// read is kept, for a diagnostic tool to name (ResourceError).
//
// Two readers stand behind it. The portable reader (pe/PeStringTable.h) over
// the file and its one checked read (ResourceFile) reads the module on every
// system; it is the only one on Linux. On Windows the system's loader reads
// the module for the library, as a host's own resource reads would, and the
// portable reader serves those who ask for it by name (a diagnostic tool).

#ifndef LEXO_OS_RESOURCE_MODULE_H_
#define LEXO_OS_RESOURCE_MODULE_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pe/ResourceError.h"
#include "pe/ResourceLanguage.h"

namespace lexo {
namespace platform {

class ResourceModule {
 public:
  // Opens the file at `path` as a data-only module. Returns null when it cannot
  // be opened, with the reason in *error when error is not null. Never blocks
  // on a FIFO or device.
  static std::unique_ptr<ResourceModule> Open(const std::string& path, ModuleOpenError* error = nullptr);
  // The same, with the reason in full (e.g. kTruncatedHeaders and where).
  static std::unique_ptr<ResourceModule> Open(const std::string& path, ResourceError* error);
  // The same with the portable reader on every system, choosing among a
  // block's languages for the given preference (the others take the user's
  // languages): texts in UTF-8 and Faults() as on Linux, also on Windows.
  static std::unique_ptr<ResourceModule> Open(const std::string& path, const LanguagePreference& languages,
                                              ResourceError* error = nullptr);
  // The portable reader, with the user's languages.
  static std::unique_ptr<ResourceModule> OpenPortable(const std::string& path, ResourceError* error = nullptr);

  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  // The string resource `id` (block id/16 + 1, entry id % 16 of RT_STRING),
  // converted from UTF-16LE to UTF-8 (an unpaired surrogate becomes U+FFFD;
  // the system's loader on Windows gives the ANSI code page instead),
  // ending at its first U+0000 and cut to its first `max_chars` characters,
  // never inside a character. Empty when the module lacks the string, the
  // string is empty or its data cannot be read; then *error (when not null)
  // says why, and is ok() for a string present but empty.
  std::string ReadString(uint32_t id, size_t max_chars, ResourceError* error = nullptr) const;

  // The 16 strings of the block holding `id` (ids id & ~15 to id | 15, in
  // order), each as ReadString gives it, from one read of the block: for
  // callers that read most strings of a module once. *error (when not null)
  // is why the block, or some string of it, could not be read.
  std::vector<std::string> ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error = nullptr) const;

  // Every string block of the module, keyed by its first id / 16, as
  // ReadStringBlock gives each, from one read of the module's string data.
  // False (with *blocks empty) when that data cannot be read in one piece;
  // ReadStringBlock still reads each block then.
  bool ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const;

  // Whether the module keeps the bytes it read as it opened and they hold
  // every string block (a pack's whole file); never on the system's loader.
  // Then ReadOpenedString gives the string `id` as ReadString does, from
  // those bytes, without reading the file again: for a caller that reads
  // most strings of a module just opened.
  bool HoldsOpenedStrings() const;
  std::string ReadOpenedString(uint32_t id, size_t max_chars) const;
  // Frees those bytes; every read reads the file from then on.
  void DropOpenedStrings();

  // What the reader met in the module's resources while opening it, in order:
  // each fault cost the strings of its block, or of the whole module when it
  // names no block. Empty for a sound module (and always for the system's
  // loader on Windows, which does not say).
  std::vector<ResourceError> Faults() const;

  // The languages (LANGIDs) of the string blocks read, each once, in the
  // order of the blocks; on Windows every language the blocks are held in.
  // A pack's language, for a pack in one.
  std::vector<uint16_t> Languages() const;

 public:
  // What each reader gives (os/ResourceModuleImpl.h).
  struct Impl;

 private:
  explicit ResourceModule(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_OS_RESOURCE_MODULE_H_
