#include "platform/Text.h"

#include <utf8proc.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lexo {
namespace text {
namespace {

// One unit of text: a code point, or a stray byte outside the code point
// range so that it only ever equals the same stray byte.
constexpr int32_t kStrayByteBase = 0x110000;

// Reads the unit at s[pos], advancing pos.
int32_t NextUnit(const std::string& s, size_t& pos) {
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data()) + pos;
  const auto remaining = static_cast<utf8proc_ssize_t>(s.size() - pos);
  utf8proc_int32_t cp = 0;
  const utf8proc_ssize_t n = utf8proc_iterate(p, remaining, &cp);
  if (n <= 0) {
    ++pos;
    return kStrayByteBase + p[0];
  }
  pos += static_cast<size_t>(n);
  return cp;
}

int32_t Fold(int32_t unit) {
  if (unit >= kStrayByteBase) return unit;
  if (unit < 0x80) return (unit >= 'A' && unit <= 'Z') ? unit + ('a' - 'A') : unit;
  // Upper then lower maps every case variant (e.g. final sigma) to one form.
  return utf8proc_tolower(utf8proc_toupper(unit));
}

bool IsAscii(const std::string& s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

}  // namespace

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (IsAscii(a) && IsAscii(b)) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
  }
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (Fold(NextUnit(a, i)) != Fold(NextUnit(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

std::string FoldKey(const std::string& s) {
  if (IsAscii(s)) {
    std::string key(s);
    for (char& c : key) c = AsciiLower(c);
    return key;
  }
  // Folded code points are written as UTF-8; a stray byte as 0xFF and the
  // byte, which no UTF-8 sequence contains, so distinct unit sequences never
  // give the same key.
  std::string key;
  key.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) {
    const int32_t unit = Fold(NextUnit(s, pos));
    if (unit >= kStrayByteBase) {
      key.push_back('\xFF');
      key.push_back(static_cast<char>(unit - kStrayByteBase));
    } else {
      utf8proc_uint8_t buf[4];
      const utf8proc_ssize_t n = utf8proc_encode_char(unit, buf);
      key.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
    }
  }
  return key;
}

namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ull;

// Up to eight bytes from p (n of them when n < 8), the rest zero.
uint64_t Load8(const char* p, size_t n) {
  uint64_t word = 0;
  if (n >= 8) {
    std::memcpy(&word, p, 8);
    return word;
  }
  for (size_t i = 0; i < n; ++i) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  return word;
}

// Mixes one word into a running hash.
uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

// The hash of FoldHash over the bytes of a key: its 8-byte words, then its
// length (so that trailing NUL bytes count).
size_t HashKey(const char* p, size_t n) {
  uint64_t hash = 0x243F6A8885A308D3ull;
  for (size_t i = 0; i < n; i += 8) hash = Mix(hash, Load8(p + i, n - i));
  return static_cast<size_t>(Mix(hash, n));
}

// The eight ASCII bytes of word with A-Z lowered: 0x80 marks each byte
// from 'A' (0x41) up, and each byte above 'Z' (0x5A); a letter has the first
// mark only, and 0x80 >> 2 is the case bit 0x20.
uint64_t Lower8(uint64_t word) {
  const uint64_t fromA = word + 0x3F3F3F3F3F3F3F3Full;
  const uint64_t aboveZ = word + 0x2525252525252525ull;
  return word | (((fromA & ~aboveZ) & kHighBits) >> 2);
}

}  // namespace

size_t FoldHash(const std::string& s) {
  // ASCII text is lowered and hashed eight bytes at a time, without
  // building its key; other text hashes its key.
  uint64_t hash = 0x243F6A8885A308D3ull;
  for (size_t i = 0; i < s.size(); i += 8) {
    const uint64_t word = Load8(s.data() + i, s.size() - i);
    if ((word & kHighBits) != 0) {
      const std::string key = FoldKey(s);
      return HashKey(key.data(), key.size());
    }
    hash = Mix(hash, Lower8(word));
  }
  return static_cast<size_t>(Mix(hash, s.size()));
}

bool SameFoldKey(const std::string& a, const std::string& b) {
  if (a.size() == b.size()) {
    for (size_t i = 0; i < a.size(); i += 8) {
      const uint64_t x = Load8(a.data() + i, a.size() - i);
      const uint64_t y = Load8(b.data() + i, b.size() - i);
      // A byte outside ASCII may begin a character of another length.
      if (((x | y) & kHighBits) != 0) return EqualsNoCase(a, b);
      // ASCII units line up one to one, so one differing pair decides.
      if (Lower8(x) != Lower8(y)) return false;
    }
    return true;
  }
  return EqualsNoCase(a, b);
}

std::string ToUpper(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t start = pos;
    const int32_t unit = NextUnit(s, pos);
    if (unit >= kStrayByteBase) {
      out.push_back(s[start]);
    } else if (unit < 0x80) {
      out.push_back((unit >= 'a' && unit <= 'z') ? static_cast<char>(unit - ('a' - 'A')) : static_cast<char>(unit));
    } else {
      utf8proc_uint8_t buf[4];
      const utf8proc_ssize_t n = utf8proc_encode_char(utf8proc_toupper(unit), buf);
      out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
    }
  }
  return out;
}

}  // namespace text
}  // namespace lexo
