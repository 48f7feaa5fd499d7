// The top layer of the pack reader: a string block parsed from its bytes in
// memory. A block holds 16 strings in order, each a 16-bit count of UTF-16LE
// code units followed by that many units.

#ifndef LEXO_PLATFORM_RESOURCE_STRING_BLOCK_H_
#define LEXO_PLATFORM_RESOURCE_STRING_BLOCK_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pe/ResourceError.h"

namespace lexo {
namespace platform {

constexpr uint32_t kStringsPerBlock = 16;
// Largest well-formed block: 16 strings of the longest length.
constexpr uint64_t kMaxBlockBytes = kStringsPerBlock * (2 + 0xFFFFull * 2);

// The UTF-8 form of the first `units` UTF-16LE code units at raw, ending at
// the first U+0000 and cut to its first max_chars characters, never inside
// a character; an unpaired surrogate becomes U+FFFD.
std::string DecodeUtf16(const unsigned char* raw, uint64_t units, size_t max_chars);

// String `index` (0 to 15) of the block data[0, size) into *text, decoded as
// DecodeUtf16 does. kTruncatedBlock, with *text empty, when its length or
// text, or that of a string before it, runs past size.
ResourceReason ReadBlockString(const unsigned char* data, uint64_t size, uint32_t index, size_t max_chars,
                               std::string* text);

// Where each of the 16 strings of the block data[0, size) begins (the
// offset of its count of units), as ParseStringBlock reads them: kNoString
// for one that runs past size and for every one after it.
constexpr uint32_t kNoString = UINT32_MAX;
void LocateBlockStrings(const unsigned char* data, uint64_t size, uint32_t* starts);

// The string whose count of units is at `at`, decoded as ReadBlockString
// decodes it. The count and the units lie within the block, as
// LocateBlockStrings found.
std::string DecodeBlockString(const unsigned char* at, size_t max_chars);

// The 16 strings of the block data[0, size), each as ReadBlockString gives
// it. kTruncatedBlock when a string runs past size; that one and every later
// one are empty, and *first_truncated (when not null) is its index.
ResourceReason ParseStringBlock(const unsigned char* data, uint64_t size, size_t max_chars,
                                std::vector<std::string>* strings, uint32_t* first_truncated = nullptr);

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_RESOURCE_STRING_BLOCK_H_
