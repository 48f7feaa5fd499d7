// Why a language pack, or a string of it, could not be read.
//
// The library's own answers stay the empty string whatever the reason; these
// values are for a diagnostic tool (lexo check) and for tests, so that a
// damaged pack can be named precisely.

#ifndef LEXO_PLATFORM_RESOURCE_ERROR_H_
#define LEXO_PLATFORM_RESOURCE_ERROR_H_

#include <cstdint>
#include <string>

namespace lexo {
namespace platform {

// Why a module could not be opened, in the four kinds a caller tells apart.
enum class ModuleOpenError {
  kNone,
  kNotFound,        // no file at that path
  kNotRegularFile,  // a directory, FIFO, device or socket
  kUnreadable,      // no read permission or an I/O error
  kNotAModule,      // not a PE32/PE32+ image (bad or truncated headers)
};

// Every reason the reader gives, by the layer that finds it.
enum class ResourceReason : uint8_t {
  kNone,
  // The file.
  kNotFound,
  kNotRegularFile,
  kUnreadable,
  kPastEndOfFile,  // a read beyond the size the file had when opened
  kFileChanged,    // the file gave fewer bytes than it held when opened
  // The image headers: these make Open fail.
  kNotPeFile,          // no MZ or no PE signature
  kTruncatedHeaders,   // DOS, NT or optional header or section table past the end
  kBadOptionalHeader,  // neither PE32 nor PE32+, or shorter than its own fields
  // The resource tree: the module opens, without the strings concerned.
  kNoResourceSection,  // no resource data directory
  kUnmappedAddress,    // an address that no section's data in the file holds
  kNoStringTable,      // no string table type at the root
  kTreeOutOfBounds,    // a directory or data entry past the resource section
  kWrongEntryKind,     // data where a directory belongs, or the reverse
  kTreeLoop,           // a directory that refers to itself or to one above it
  kBudgetExceeded,     // more directory entries than the walk examines
  kBlockPastSection,   // a block's size runs past its section or the file
  kNoLanguage,         // a block whose language directory lists no language
  // One string or block.
  kIdOutOfRange,    // identifier above 0xFFFF
  kNoSuchBlock,     // the module has no block for the identifier
  kTruncatedBlock,  // a string's length or text runs past its block's data
};

// The last reason, for loops over all of them.
constexpr ResourceReason kLastResourceReason = ResourceReason::kTruncatedBlock;

struct ResourceError {
  static constexpr uint32_t kNoBlock = 0;
  static constexpr uint64_t kNoOffset = UINT64_MAX;

  ResourceReason reason = ResourceReason::kNone;
  // The string block concerned (its first identifier / 16 + 1), or kNoBlock
  // for the whole module.
  uint32_t block = kNoBlock;
  // Where in the file the fault was found, or kNoOffset.
  uint64_t offset = kNoOffset;

  bool ok() const { return reason == ResourceReason::kNone; }
};

inline bool operator==(const ResourceError& a, const ResourceError& b) {
  return a.reason == b.reason && a.block == b.block && a.offset == b.offset;
}
inline bool operator!=(const ResourceError& a, const ResourceError& b) { return !(a == b); }

// One line of text for a person: what the reason means.
const char* Describe(ResourceReason reason);

// The reason's text, with the block (as its identifiers) and the file offset
// where the error has them, e.g. "truncated block: a string's length or text
// runs past the block's data (identifiers 16-31, at file offset 0x41c)".
std::string Describe(const ResourceError& error);

// The kind of open failure a reason found while opening belongs to.
ModuleOpenError OpenErrorOf(ResourceReason reason);

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_RESOURCE_ERROR_H_
