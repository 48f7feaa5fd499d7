// The fold-key helpers of Text.h under the Windows case rules (TextWin.cpp),
// where the fold key is the upper-cased text and FoldHash its std::hash.

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "text/Ascii.h"
#include "text/Text.h"

namespace lexo {
namespace text {

void FoldKeyInto(std::string_view s, FoldBuffer& key) {
  const std::string folded = FoldKey(std::string(s));
  char* const out = key.Reset(folded.size());
  std::memcpy(out, folded.data(), folded.size());
  key.SetSize(folded.size());
}

size_t HashFoldKey(std::string_view key) { return std::hash<std::string_view>()(key); }

size_t FoldAsciiKeyInto(std::string_view s, FoldBuffer& key) {
  FoldKeyInto(s, key);
  return HashFoldKey(key.View());
}

size_t FoldHashedKeyInto(std::string_view s, FoldBuffer& key) {
  FoldKeyInto(s, key);
  return HashFoldKey(key.View());
}

// The system's upper-casing decides, for ASCII letters too.
int MatchAsciiFoldKey(std::string_view key, std::string_view name) {
  if (!IsAscii(name)) return -1;
  return key.size() == name.size() && key == FoldKey(std::string(name)) ? 1 : 0;
}

}  // namespace text
}  // namespace lexo
