/*
 * Converts narrow text between UTF-8 and the process's ANSI code page through UTF-16, with Recode
 * joining the two halves, ToWide and FromWide. Each half calls the system twice, first for the
 * length, then to fill a string of that size. A failed conversion gives an empty string, which
 * RecodeOrKeep replaces with the original text.
 */
#include "text/CodePage.h"

#include <climits>

#include "text/WinApi.h"

namespace lexo {
namespace text {
namespace {

UINT SystemCodePage(CodePage page) { return page == CodePage::kUtf8 ? CP_UTF8 : CP_ACP; }

}  // namespace

bool AnsiIsUtf8() { return GetACP() == CP_UTF8; }

std::wstring ToWide(std::string_view text, CodePage from) {
  if (text.empty() || text.size() > static_cast<size_t>(INT_MAX)) return std::wstring();
  // Makes malformed UTF-8 fail with a length of 0; without the flag the system would substitute
  // replacement characters.
  const DWORD flags = from == CodePage::kUtf8 ? MB_ERR_INVALID_CHARS : 0;
  const int length = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(SystemCodePage(from), flags, text.data(), length, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(SystemCodePage(from), flags, text.data(), length, &wide[0], n);
  return wide;
}

std::string FromWide(std::wstring_view wide, CodePage to) {
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX)) return std::string();
  const int length = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(SystemCodePage(to), 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(SystemCodePage(to), 0, wide.data(), length, &text[0], n, nullptr, nullptr);
  return text;
}

std::string Recode(std::string_view text, CodePage from, CodePage to, bool* exact) {
  const std::wstring wide = ToWide(text, from);
  std::string out = FromWide(wide, to);
  // A substituted character shows up as different UTF-16 on the way back. Empty input reports
  // false.
  if (exact != nullptr) *exact = !wide.empty() && ToWide(out, to) == wide;
  return out;
}

std::string RecodeOrKeep(const std::string& text, CodePage from, CodePage to) {
  if (text.empty() || from == to || AnsiIsUtf8()) return text;
  std::string out = Recode(text, from, to);
  return out.empty() ? text : out;
}

}  // namespace text
}  // namespace lexo
