// Case rules of the system for the ANSI code page, the code page of every
// narrow string on Windows.

#include "text/Text.h"

#include "text/WinApi.h"

#include <climits>
#include <cstring>
#include <functional>

namespace lexo {
namespace text {

std::string ToUpper(const std::string& s) {
  std::string out = s;
  // CharUpperBuffA takes a DWORD length; convert in slices so that any size
  // is covered (a slice boundary could only split a double-byte character in
  // a text of gigabytes).
  size_t done = 0;
  while (done < out.size()) {
    const size_t slice = out.size() - done < static_cast<size_t>(INT_MAX) ? out.size() - done : INT_MAX;
    CharUpperBuffA(&out[done], static_cast<DWORD>(slice));
    done += slice;
  }
  return out;
}

void ToUpperInto(std::string_view s, FoldBuffer& out) {
  const std::string upper = ToUpper(std::string(s));
  char* const to = out.Reset(upper.size());
  if (!upper.empty()) std::memcpy(to, upper.data(), upper.size());
  out.SetSize(upper.size());
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  // Upper-casing keeps the length in bytes, so texts of different lengths
  // never match.
  return a.size() == b.size() && (a == b || ToUpper(a) == ToUpper(b));
}

// Upper-casing is the comparison's own rule, so the upper-cased text is the
// key: equal keys exactly when EqualsNoCase holds.
std::string FoldKey(const std::string& s) { return ToUpper(s); }

size_t FoldHash(const std::string& s) { return std::hash<std::string>()(FoldKey(s)); }

bool SameFoldKey(const std::string& a, const std::string& b) { return EqualsNoCase(a, b); }

}  // namespace text
}  // namespace lexo
