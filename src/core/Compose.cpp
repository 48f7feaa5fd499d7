#include "core/Compose.h"

#include <memory>
#include <utility>

#include "text/Text.h"

namespace lexo {
namespace {

// Replaces every occurrence of token in text by piece; false if there is none.
bool ReplaceAll(std::string& text, const char* token, const std::string& piece) {
  size_t pos = text.find(token);
  if (pos == std::string::npos) return false;
  const size_t tokenLength = std::char_traits<char>::length(token);
  while (pos != std::string::npos) {
    text.replace(pos, tokenLength, piece);
    pos = text.find(token, pos + piece.size());
  }
  return true;
}

}  // namespace

std::string ComposeString(const StringSource& source, const unsigned* ids, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    std::string piece = source.GetString(ids[i]);
    text::TrimRight(text);
    text::TrimLeft(piece);
    if (ReplaceAll(text, "%1", piece) || ReplaceAll(text, "%2", piece)) continue;
    if (text.empty()) {
      text = std::move(piece);
    } else {
      text += ' ';
      text += piece;
    }
  }
  return text;
}

std::string ComposeString(PackEnv& env, const unsigned* ids, size_t count) {
  const std::unique_ptr<StringSource> source = env.OpenSource();
  return ComposeString(*source, ids, count);
}

std::string ComposeString(PackEnv& env, std::initializer_list<unsigned> ids) {
  return ComposeString(env, ids.begin(), ids.size());
}

}  // namespace lexo
