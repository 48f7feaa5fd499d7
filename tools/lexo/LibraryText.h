// The library's text rules in the tool's terms, for matching names as the
// library does: its comparison ignoring case, its upper-casing, its white
// space, and the form it holds a text in (on Windows, the ANSI code page).

#ifndef LEXO_TOOLS_LIBRARY_TEXT_H_
#define LEXO_TOOLS_LIBRARY_TEXT_H_

#include <string>

namespace lexotool {

// Whether text is white space only, as the library counts it.
bool IsBlank(const std::string& text);
// A UTF-8 text in the form the library holds it, and back.
std::string LibraryTextForm(const std::string& utf8);
std::string Utf8OfLibraryText(const std::string& text);
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string UpperCase(const std::string& text);

}  // namespace lexotool

#endif  // LEXO_TOOLS_LIBRARY_TEXT_H_
