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

// Trims the trailing white space of the text the parts join to.
void TrimRight(std::vector<ComposedPart>& parts) {
  while (!parts.empty()) {
    text::TrimRight(parts.back().text);
    if (!parts.back().text.empty()) return;
    parts.pop_back();  // with the space that joined it
  }
}

// Replaces every token of the text the parts join to by piece (a token never
// spans two parts: they are joined by a space); false if there is none.
bool Fill(std::vector<ComposedPart>& parts, const char* token, const std::string& piece, unsigned id) {
  bool filled = false;
  for (ComposedPart& part : parts) {
    if (!ReplaceAll(part.text, token, piece)) continue;
    part.ids.push_back(id);
    filled = true;
  }
  return filled;
}

}  // namespace

std::vector<ComposedPart> ComposeParts(const StringSource& source, const unsigned* ids, size_t count) {
  std::vector<ComposedPart> parts;
  for (size_t i = 0; i < count; ++i) {
    std::string piece = source.GetString(ids[i]);
    TrimRight(parts);
    text::TrimLeft(piece);
    if (Fill(parts, "%1", piece, ids[i]) || Fill(parts, "%2", piece, ids[i])) continue;
    if (parts.empty() && piece.empty()) continue;  // the text stays empty
    parts.push_back(ComposedPart{std::move(piece), {ids[i]}});
  }
  return parts;
}

std::string ComposeString(const StringSource& source, const unsigned* ids, size_t count) {
  // The parts' rules applied to their joined text, without keeping the
  // parts: the joining spaces are white space, so trimming the text trims
  // the last part and drops an empty one with its space, and no token spans
  // a joining space.
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    std::string piece = source.GetString(ids[i]);
    text::TrimRight(text);
    text::TrimLeft(piece);
    const bool placeholders = text.find('%') != std::string::npos;
    if (placeholders && (ReplaceAll(text, "%1", piece) || ReplaceAll(text, "%2", piece))) continue;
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
  std::string text;
  WithOneOpening(env, [&](const StringSource& source) { text = ComposeString(source, ids, count); });
  return text;
}

std::string ComposeString(PackEnv& env, std::initializer_list<unsigned> ids) {
  return ComposeString(env, ids.begin(), ids.size());
}

}  // namespace lexo
