// Conversions between the code pages of narrow text on Windows: UTF-8 and
// the ANSI code page of the process, through UTF-16. Windows only
// (CodePage.cpp); elsewhere every narrow text is UTF-8.

#ifndef LEXO_TEXT_CODE_PAGE_H_
#define LEXO_TEXT_CODE_PAGE_H_

#include <string>
#include <string_view>

namespace lexo {
namespace text {

enum class CodePage { kAnsi, kUtf8 };

// Whether the ANSI code page of the process is UTF-8, when no conversion is
// needed.
bool AnsiIsUtf8();

// The UTF-16 form of text; empty when text is empty, too long for the system
// (2 GiB), or, from UTF-8, not well-formed UTF-8.
std::wstring ToWide(std::string_view text, CodePage from);

// text in the code page; a character the ANSI code page lacks becomes what
// the system writes for it (a best-fit character or "?").
std::string FromWide(std::wstring_view wide, CodePage to);

// text from one code page to the other; empty when ToWide is. *exact (when
// not null) says whether every character survived: converting back gives the
// same UTF-16.
std::string Recode(std::string_view text, CodePage from, CodePage to, bool* exact = nullptr);

// text from one code page to the other where they differ (the ANSI code page
// may be UTF-8), and as it is where it cannot be converted: for texts shown
// or compared, where a text that cannot be converted is kept rather than lost.
std::string RecodeOrKeep(const std::string& text, CodePage from, CodePage to);

}  // namespace text
}  // namespace lexo

#endif  // LEXO_TEXT_CODE_PAGE_H_
