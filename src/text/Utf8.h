// The UTF-8 rules every part of the project shares: what a well-formed
// sequence is, how a code point is written, where a text may be cut and how
// its characters are counted. Header-only and free of other dependencies, so
// that the C interface can use it too.
//
// Well-formed means what Unicode and utf8proc accept: no overlong form, no
// surrogate, nothing above U+10FFFF. A byte that begins no well-formed
// sequence is a stray byte; where characters are counted, it counts as one.

#ifndef LEXO_TEXT_UTF8_H_
#define LEXO_TEXT_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexo {
namespace text {
namespace utf8 {

// The length (1 to 4) of the well-formed sequence at p (p < end), with its
// code point in *cp when cp is not null; 0 when a stray byte is there.
inline size_t Decode(const unsigned char* p, const unsigned char* end, uint32_t* cp = nullptr) noexcept {
  const uint32_t lead = p[0];
  const size_t left = static_cast<size_t>(end - p);
  const auto tail = [p](size_t k) { return (p[k] & 0xC0) == 0x80; };
  uint32_t value = 0;
  size_t length = 0;
  if (lead < 0x80) {
    value = lead;
    length = 1;
  } else if (lead < 0xC2 || lead > 0xF4) {
    return 0;
  } else if (lead < 0xE0) {
    if (left < 2 || !tail(1)) return 0;
    value = ((lead & 0x1F) << 6) | (p[1] & 0x3F);
    length = 2;
  } else if (lead < 0xF0) {
    if (left < 3 || !tail(1) || !tail(2)) return 0;
    if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] > 0x9F)) return 0;  // overlong, surrogate
    value = ((lead & 0x0F) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3F);
    length = 3;
  } else {
    if (left < 4 || !tail(1) || !tail(2) || !tail(3)) return 0;
    if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] > 0x8F)) return 0;  // overlong, above U+10FFFF
    value = ((lead & 0x07) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3F);
    length = 4;
  }
  if (cp != nullptr) *cp = value;
  return length;
}

// The same for the sequence at text[i] (i < text.size()).
inline size_t Decode(std::string_view text, size_t i, uint32_t* cp = nullptr) noexcept {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  return Decode(begin + i, begin + text.size(), cp);
}

// Where the first stray byte at or after `from` lies; npos when none.
inline size_t FindInvalid(std::string_view text, size_t from = 0) noexcept {
  for (size_t i = from; i < text.size();) {
    const size_t length = Decode(text, i);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

inline bool IsValid(std::string_view text) noexcept { return FindInvalid(text) == std::string_view::npos; }

// The bytes from i to the next character: the sequence there, or 1 for a
// stray byte.
inline size_t Step(std::string_view text, size_t i) noexcept {
  const size_t length = Decode(text, i);
  return length == 0 ? 1 : length;
}

// Writes code point cp (at most U+10FFFF) at out, which has room for four
// bytes; returns how many it wrote.
inline size_t Encode(uint32_t cp, char* out) noexcept {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

inline void Append(uint32_t cp, std::string& out) {
  char bytes[4];
  out.append(bytes, Encode(cp, bytes));
}

// How many bytes of text its first max_chars characters take.
inline size_t PrefixOfChars(std::string_view text, size_t max_chars) noexcept {
  size_t i = 0;
  for (size_t chars = 0; i < text.size() && chars < max_chars; ++chars) i += Step(text, i);
  return i;
}

// The longest prefix of text of at most max_bytes bytes that ends between two
// characters, in bytes: the cut of a text into a buffer too small for it.
inline size_t PrefixOfBytes(std::string_view text, size_t max_bytes) noexcept {
  size_t i = 0;
  while (i < text.size()) {
    const size_t step = Step(text, i);
    if (step > max_bytes - i) break;
    i += step;
  }
  return i;
}

// The number of characters of text.
inline size_t Count(std::string_view text) noexcept {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++chars) i += Step(text, i);
  return chars;
}

}  // namespace utf8
}  // namespace text
}  // namespace lexo

#endif  // LEXO_TEXT_UTF8_H_
