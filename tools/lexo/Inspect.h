// The parts of the lexo program that read a language pack directly rather
// than through a loaded library: validating a pack before it is installed
// and listing its string table. They use the library's own tables, so they
// know exactly which identifiers the library reads and what reads each one.
// Also the library's text rules, for matching names as the library does.

#ifndef LEXO_TOOLS_INSPECT_H_
#define LEXO_TOOLS_INSPECT_H_

#include <cstdio>
#include <string>

namespace lexotool {

// Validates the pack at path; prints the findings to out, a file that cannot
// be read as a module to err. Returns 0 when clean, 1 with findings.
int CheckPack(const std::string& path, std::FILE* out, std::FILE* err);

// Prints every string of the pack at path, identifier and text. Returns 0,
// or 1 when the file cannot be read as a module or holds no string.
int ListStrings(const std::string& path, std::FILE* out, std::FILE* err);

// The library's comparison ignoring case, and its upper-casing.
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string UpperCase(const std::string& text);

}  // namespace lexotool

#endif  // LEXO_TOOLS_INSPECT_H_
