// lexo diff: the identifiers in which two packs differ, for a translator
// checking a translation against English (or two versions of one pack).

#ifndef LEXO_TOOLS_DIFF_H_
#define LEXO_TOOLS_DIFF_H_

#include <cstdio>
#include <string>

namespace lexotool {

// Prints one line per identifier missing from a pack though the library
// reads it, extra in a pack though the library does not read it, empty or
// blank in one, or whose placeholders (%1, %2) differ. Returns 0 when there
// is none, 1 when there are some or a pack cannot be read.
int DiffPacks(const std::string& a, const std::string& b, std::FILE* out, std::FILE* err);

}  // namespace lexotool

#endif  // LEXO_TOOLS_DIFF_H_
