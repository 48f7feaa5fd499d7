// The parts of the lexo program that read a language pack directly rather
// than through a loaded library: listing its string table (checking:
// Check.h; PO files: Po.h; comparing packs: Diff.h). The library's text
// rules are in LibraryText.h.

#ifndef LEXO_TOOLS_INSPECT_H_
#define LEXO_TOOLS_INSPECT_H_

#include <cstdio>
#include <string>

namespace lexotool {

// A pack is a built module or, for a path ending in .rc, a pack source.

// Prints every non-empty string of the pack at path, identifier and text
// exactly (see ExactText). Returns 0, or 1 when the file cannot be read as a
// pack or holds no string.
int ListStrings(const std::string& path, std::FILE* out, std::FILE* err);

// Why the module at path cannot be read ("not found", "not a readable
// resource module"), or empty when it can.
std::string PackOpenProblem(const std::string& path);
}  // namespace lexotool

#endif  // LEXO_TOOLS_INSPECT_H_
