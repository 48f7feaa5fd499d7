/*
 * Passes text questions on to the library's own functions, so that the tool matches as the library
 * does. The two conversions mirror each other on Windows and return the text unchanged elsewhere.
 */
#include "LibraryText.h"

#include <algorithm>

#include "text/Text.h"

#if defined(_WIN32)
#include "text/CodePage.h"
#endif

namespace lexotool {

std::string Utf8OfLibraryText(const std::string& text) {
#if defined(_WIN32)
  return lexo::text::RecodeOrKeep(text, lexo::text::CodePage::kAnsi, lexo::text::CodePage::kUtf8);
#else
  return text;
#endif
}

std::string LibraryTextForm(const std::string& utf8) {
#if defined(_WIN32)
  return lexo::text::RecodeOrKeep(utf8, lexo::text::CodePage::kUtf8, lexo::text::CodePage::kAnsi);
#else
  return utf8;
#endif
}

// An empty text counts as blank too, since all_of is true for an empty range.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return lexo::text::IsSpace(c); });
}

bool EqualsNoCase(const std::string& a, const std::string& b) { return lexo::text::EqualsNoCase(a, b); }

std::string UpperCase(const std::string& text) { return lexo::text::ToUpper(text); }

}  // namespace lexotool
