// The string table of a resource-only PE module (PE32 or PE32+), read from
// any byte source with the layers of the portable reader: the PE image
// (PeImage), the resource tree walk (ResourceTree), the string block
// (ResourceStringBlock).
//
// The bytes are untrusted input. Every offset and size taken from them is
// checked against the source before use. Whatever cannot be read yields the
// empty string; nothing is thrown. Why it could not be read is kept
// (ResourceError).

#ifndef LEXO_PE_PE_STRING_TABLE_H_
#define LEXO_PE_PE_STRING_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pe/ByteSource.h"
#include "pe/ResourceError.h"
#include "pe/ResourceLanguage.h"
#include "pe/ResourceTree.h"

namespace lexo {
namespace platform {

class PeStringTable {
 public:
  // Reads the headers and walks the resource tree once, locating each string
  // block in the language `languages` chooses. Where the walk's bytes hold
  // every block (a file of a pack's size), they are kept until
  // DropOpenedStrings: ReadAllStrings and ReadOpenedString read the blocks
  // as the walk saw them; the other reads read the source when called. Null
  // when `source` is not a PE image, with the reason in *error (when not
  // null).
  static std::unique_ptr<PeStringTable> Open(std::unique_ptr<ByteSource> source, const LanguagePreference& languages,
                                             ResourceError* error = nullptr);

  PeStringTable(const PeStringTable&) = delete;
  PeStringTable& operator=(const PeStringTable&) = delete;

  // The reads of ResourceModule (os/ResourceModule.h), which gives each its
  // meaning.
  std::string ReadString(uint32_t id, size_t max_chars, ResourceError* error = nullptr) const;
  std::vector<std::string> ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error = nullptr) const;
  bool ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const;
  bool HoldsOpenedStrings() const { return walked_.data != nullptr; }
  // "" unless HoldsOpenedStrings().
  std::string ReadOpenedString(uint32_t id, size_t max_chars) const;
  void DropOpenedStrings() noexcept;
  const std::vector<ResourceError>& Faults() const { return index_.faults; }
  std::vector<uint16_t> Languages() const;

 private:
  struct BlockBytes;

  PeStringTable() = default;
  // Keeps the walk's bytes, which hold every block, and where each string
  // lies in them.
  void KeepWalked(HeldBytes walked);
  ResourceReason ReadBlock(const StringBlockLocation& block, BlockBytes* bytes) const;
  const StringBlockLocation* Locate(uint32_t id, ResourceError* error) const;

  std::unique_ptr<ByteSource> source_;
  StringBlockIndex index_;
  // Where the blocks lie: bytes [span_start_, span_end_) of the source.
  uint64_t span_start_ = 0;
  uint64_t span_end_ = 0;
  // The bytes the walk read, kept when they hold every block: ReadAllStrings
  // and ReadOpenedString parse them rather than reading the file again.
  HeldBytes walked_;
  // With them, where each string lies in them (kNoString: none), 16 by
  // block in the order of index_.blocks, and each block number's place in
  // that order plus one (0: no block), from the first number present.
  std::vector<uint32_t> stringAt_;
  std::vector<uint16_t> blockAt_;
  uint32_t firstNumber_ = 0;
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PE_PE_STRING_TABLE_H_
