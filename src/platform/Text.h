// The library's text rules for narrow strings: comparison ignoring letter
// case, upper-casing and white-space trimming. On Linux text is UTF-8; a byte
// that is not part of a valid UTF-8 sequence is kept and compared as itself.
// On Windows text is in the ANSI code page and the case rules are the
// system's for that code page (Text.cpp and TextWin.cpp).

#ifndef LEXO_PLATFORM_TEXT_H_
#define LEXO_PLATFORM_TEXT_H_

#include <cstddef>
#include <string>

namespace lexo {
namespace text {

// Whether a and b are equal when letter case is ignored (simple, one code
// point to one code point, Unicode case mapping; on Windows: equal once both
// are upper-cased).
bool EqualsNoCase(const std::string& a, const std::string& b);

// A key for s under the comparison above: FoldKey(a) == FoldKey(b) exactly
// when EqualsNoCase(a, b), so hash tables of folded keys find what a scan
// with EqualsNoCase finds.
std::string FoldKey(const std::string& s);
// A hash of FoldKey(s): equal for strings equal ignoring case, computed
// without building the key where that can be avoided.
size_t FoldHash(const std::string& s);
// EqualsNoCase(a, b), for hash tables of folded keys that compare every
// candidate their hash found: ASCII text is compared eight bytes at a time.
bool SameFoldKey(const std::string& a, const std::string& b);

// s with every letter in upper case (simple Unicode mapping: "é" -> "É"; on
// Windows the system's upper-casing of the ANSI code page).
std::string ToUpper(const std::string& s);

// White space as the C library defines it: space, \t, \n, \v, \f, \r.
bool IsSpace(char c);
void TrimLeft(std::string& s);
void TrimRight(std::string& s);

}  // namespace text
}  // namespace lexo

#endif  // LEXO_PLATFORM_TEXT_H_
