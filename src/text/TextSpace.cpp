// White-space trimming, the same on every platform.

#include "text/Text.h"

namespace lexo {
namespace text {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void TrimLeft(std::string& s) {
  size_t n = 0;
  while (n < s.size() && IsSpace(s[n])) ++n;
  s.erase(0, n);
}

void TrimRight(std::string& s) {
  size_t n = s.size();
  while (n > 0 && IsSpace(s[n - 1])) --n;
  s.resize(n);
}

}  // namespace text
}  // namespace lexo
