// The parts of the lexo program that read a language pack directly rather
// than through a loaded library: listing its string table (checking:
// Check.h; PO files: Po.h; comparing packs: Diff.h). Also the library's text
// rules, for matching names as the library does.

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

// The library's comparison ignoring case, its upper-casing, its white
// space, and a UTF-8 text in the form the library holds it (on Windows, the
// ANSI code page).
bool IsBlank(const std::string& text);
std::string LibraryTextForm(const std::string& utf8);
// A text of the library (on Windows in the ANSI code page) in UTF-8.
std::string Utf8OfLibraryText(const std::string& text);
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string UpperCase(const std::string& text);

}  // namespace lexotool

#endif  // LEXO_TOOLS_INSPECT_H_
