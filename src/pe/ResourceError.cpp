/*
 * Puts the reader's reasons into words for a person and sorts them into the few kinds of open
 * failure. The text for a whole error starts from the text for its reason and adds the place where
 * the error carries one. The sorting is separate from the wording, so either can change alone.
 */
#include "pe/ResourceError.h"

#include <cstdio>

namespace lexo {
namespace platform {

// The results are string literals, which the caller may keep and must not free. The switch has no
// default, so a compiler that warns about unhandled enumerators can point out a new reason without
// a text.
const char* Describe(ResourceReason reason) {
  switch (reason) {
    case ResourceReason::kNone:
      return "no error";
    case ResourceReason::kNotFound:
      return "missing: there is no such file";
    case ResourceReason::kNotRegularFile:
      return "not a regular file (a directory, FIFO, device or socket)";
    case ResourceReason::kUnreadable:
      return "unreadable: no read permission, or an I/O error";
    case ResourceReason::kPastEndOfFile:
      return "a read past the end of the file";
    case ResourceReason::kFileChanged:
      return "the file changed: it holds fewer bytes than when it was opened";
    case ResourceReason::kNotPeFile:
      return "not a PE file: no MZ or no PE signature";
    case ResourceReason::kTruncatedHeaders:
      return "truncated headers: the file ends inside the PE headers or the section table";
    case ResourceReason::kBadOptionalHeader:
      return "bad optional header: neither PE32 nor PE32+, or shorter than its fields";
    case ResourceReason::kNoResourceSection:
      return "no resource section: the image has no resource directory";
    case ResourceReason::kUnmappedAddress:
      return "an address that no section's data in the file holds";
    case ResourceReason::kNoStringTable:
      return "no string table in the resources";
    case ResourceReason::kTreeOutOfBounds:
      return "a resource directory or data entry lies past the resource section";
    case ResourceReason::kWrongEntryKind:
      return "a resource entry holds data where a directory belongs, or the reverse";
    case ResourceReason::kTreeLoop:
      return "loop in the resource tree: a directory refers to itself or to one above it";
    case ResourceReason::kBudgetExceeded:
      return "budget exceeded: the resource tree has more entries than the reader examines";
    case ResourceReason::kBlockPastSection:
      return "a string block's size runs past its section or the file (read up to there)";
    case ResourceReason::kNoLanguage:
      return "a string block lists no language";
    case ResourceReason::kIdOutOfRange:
      return "identifier above 0xFFFF, the largest a string table holds";
    case ResourceReason::kNoSuchBlock:
      return "the module has no string block for the identifier";
    case ResourceReason::kTruncatedBlock:
      return "truncated block: a string's length or text runs past the block's data";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "unknown reason";
}

std::string Describe(const ResourceError& error) {
  std::string text = Describe(error.reason);
  std::string where;
  // Holds either part at its longest: ten-digit identifiers or a sixteen-digit offset each need 34
  // bytes with the terminator.
  char buf[64];
  if (error.block != ResourceError::kNoBlock) {
    // Blocks count from 1 and hold 16 identifiers, so block 2 gives 16-31. kNoBlock is 0 and is
    // excluded above, which keeps the subtraction from wrapping.
    const unsigned first = (error.block - 1) * 16;
    std::snprintf(buf, sizeof(buf), "identifiers %u-%u", first, first + 15);
    where += buf;
  }
  if (error.offset != ResourceError::kNoOffset) {
    // The cast matches %llx on platforms where uint64_t is unsigned long.
    std::snprintf(buf, sizeof(buf), "at file offset 0x%llx", static_cast<unsigned long long>(error.offset));
    if (!where.empty()) where += ", ";
    where += buf;
  }
  // An error with neither block nor offset gets the bare reason, without empty parentheses.
  if (!where.empty()) text += " (" + where + ")";
  return text;
}

ModuleOpenError OpenErrorOf(ResourceReason reason) {
  switch (reason) {
    case ResourceReason::kNone:
      return ModuleOpenError::kNone;
    case ResourceReason::kNotFound:
      return ModuleOpenError::kNotFound;
    case ResourceReason::kNotRegularFile:
      return ModuleOpenError::kNotRegularFile;
    // PeStringTable::Open also gives this reason for an exception it catches, so running out of
    // memory while opening is reported as unreadable too.
    case ResourceReason::kUnreadable:
      return ModuleOpenError::kUnreadable;
    // Takes the header faults, and also kFileChanged: a file that shrinks while its headers are
    // read counts as not a module. A reason added later lands here unless it gets its own case.
    default:
      return ModuleOpenError::kNotAModule;
  }
}

}  // namespace platform
}  // namespace lexo
