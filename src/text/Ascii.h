// ASCII text eight bytes at a time: the tests and the lowering that the case
// rules (Text.cpp) and the name lookups (core/NameIndex.h) make on every
// argument, inline where a lookup needs them.

#ifndef LEXO_TEXT_ASCII_H_
#define LEXO_TEXT_ASCII_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lexo {
namespace text {
namespace ascii {

constexpr uint64_t kHighBits = 0x8080808080808080ull;

inline uint64_t Word(const unsigned char* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}
inline uint64_t Word(const char* p) { return Word(reinterpret_cast<const unsigned char*>(p)); }

// Up to eight bytes from p (n of them when n < 8), the rest zero, read
// without a loop: two overlapping halves, or the first, middle and last byte.
inline uint64_t Load8(const char* p, size_t n) {
  if (n >= 8) return Word(p);
  const auto* const b = reinterpret_cast<const unsigned char*>(p);
  if (n >= 4) {
    uint32_t low;
    uint32_t high;
    std::memcpy(&low, b, 4);
    std::memcpy(&high, b + n - 4, 4);
    return low | (uint64_t{high} << (8 * (n - 4)));
  }
  if (n == 0) return 0;
  return b[0] | (uint64_t{b[n / 2]} << (8 * (n / 2))) | (uint64_t{b[n - 1]} << (8 * (n - 1)));
}

// The eight ASCII bytes of word with A-Z lowered: 0x80 marks each byte
// from 'A' (0x41) up, and each byte above 'Z' (0x5A); a letter has the first
// mark only, and 0x80 >> 2 is the case bit 0x20.
inline uint64_t Lower8(uint64_t word) {
  const uint64_t fromA = word + 0x3F3F3F3F3F3F3F3Full;
  const uint64_t aboveZ = word + 0x2525252525252525ull;
  return word | (((fromA & ~aboveZ) & kHighBits) >> 2);
}

}  // namespace ascii

// Whether s has no byte outside ASCII: whole words, the last one
// overlapping the one before.
inline bool IsAscii(std::string_view s) {
  const size_t n = s.size();
  if (n < 8) return (ascii::Load8(s.data(), n) & ascii::kHighBits) == 0;
  if ((ascii::Word(s.data() + n - 8) & ascii::kHighBits) != 0) return false;
  for (size_t i = 0; i + 8 < n; i += 8) {
    if ((ascii::Word(s.data() + i) & ascii::kHighBits) != 0) return false;
  }
  return true;
}

// Whether key is the fold key of name (Text.h), without folding, reading
// name once: 1 when it is, 0 when it is not, -1 when that is not known
// without folding (name is not ASCII as far as it was read).
#if defined(_WIN32)
int MatchAsciiFoldKey(std::string_view key, std::string_view name);
#else
inline int MatchAsciiFoldKey(std::string_view key, std::string_view name) {
  // Up to a byte outside ASCII the fold key is the name lowered, byte for
  // byte: a difference there decides.
  const size_t n = name.size();
  if (key.size() != n) return IsAscii(name) ? 0 : -1;
  if (n < 8) {
    const uint64_t word = ascii::Load8(name.data(), n);
    if ((word & ascii::kHighBits) != 0) return -1;
    return ascii::Lower8(word) == ascii::Load8(key.data(), n) ? 1 : 0;
  }
  for (size_t i = 0;; i += 8) {
    const size_t at = i + 8 < n ? i : n - 8;  // the last word overlaps the one before
    const uint64_t word = ascii::Word(name.data() + at);
    if ((word & ascii::kHighBits) != 0) return -1;
    if (ascii::Lower8(word) != ascii::Word(key.data() + at)) return 0;
    if (at == n - 8) return 1;
  }
}
#endif

}  // namespace text
}  // namespace lexo

#endif  // LEXO_TEXT_ASCII_H_
