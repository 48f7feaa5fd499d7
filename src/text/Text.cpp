// Case rules for UTF-8 text, from the case table generated at build time
// (CaseTable.h). Every function reads its text once, unit by unit, with
// ASCII runs taken eight bytes at a time, and writes into the stack where it
// builds anything.

#include "text/Text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/Ascii.h"
#include "text/CaseTable.h"
#include "text/Utf8.h"

namespace lexo {
namespace text {
namespace {

// One unit of text: a code point, or a stray byte outside the code point
// range so that it only ever equals the same stray byte.
constexpr uint32_t kStrayByteBase = 0x110000;

using Byte = unsigned char;
using ascii::kHighBits;
using ascii::Load8;
using ascii::Lower8;
using ascii::Word;

const Byte* Begin(std::string_view s) { return reinterpret_cast<const Byte*>(s.data()); }
const Byte* End(std::string_view s) { return Begin(s) + s.size(); }

bool IsContinuation(Byte c) { return (c & 0xC0) == 0x80; }

uint32_t Apply(uint32_t cp, int32_t delta) { return cp + static_cast<uint32_t>(delta); }

// Writes code point cp as UTF-8 at out; returns the end.
char* Encode(uint32_t cp, char* out) { return out + utf8::Encode(cp, out); }

char AsciiLower(Byte c) { return static_cast<char>((c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c); }
char AsciiUpper(Byte c) { return static_cast<char>((c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c); }

// The same for a-z (0x61 to 0x7A), raised.
uint64_t Upper8(uint64_t word) {
  const uint64_t froma = word + 0x1F1F1F1F1F1F1F1Full;
  const uint64_t abovez = word + 0x0505050505050505ull;
  return word & ~(((froma & ~abovez) & kHighBits) >> 2);
}

// The length of the ASCII prefix of [p, end).
size_t AsciiPrefix(const Byte* p, const Byte* end) {
  const Byte* q = p;
  while (end - q >= 8 && (Word(q) & kHighBits) == 0) q += 8;
  while (q < end && *q < 0x80) ++q;
  return static_cast<size_t>(q - p);
}

// Room enough for the fold key or the upper-case form of s: an ASCII byte
// gives one byte; any other byte at most two (a stray byte gives two in a
// key, a sequence of two bytes at most four).
size_t OutputBound(std::string_view s) {
  size_t bound = s.size();
  for (const Byte c : s) bound += c >> 7;
  return bound;
}

// The folded unit at p (p < end), advancing p.
uint32_t NextFoldedUnit(const Byte*& p, const Byte* end) {
  const Byte c = *p;
  if (c < 0x80) {
    ++p;
    return static_cast<Byte>(AsciiLower(c));
  }
  uint32_t cp = 0;
  const size_t n = utf8::Decode(p, end, &cp);
  if (n == 0) {
    ++p;
    return kStrayByteBase + c;
  }
  p += n;
  return Apply(cp, CaseDeltaOf(cp).fold);
}

// The folded code point of the two-byte sequence at p.
uint32_t FoldTwoByte(const Byte* p) {
  const uint32_t cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  return Apply(cp, CaseDeltaOf(cp).fold);
}

// Writes the fold key of [p, end) to the sink: folded code points as UTF-8, a
// stray byte as 0xFF and the byte, which no UTF-8 sequence contains, so that
// distinct unit sequences never give the same key. Sink::Room(out) returns
// where to go on writing, with room for at least 16 more bytes.
template <class Sink>
char* WriteFoldKey(const Byte* p, const Byte* end, char* out, Sink& sink) {
  while (p < end) {
    out = sink.Room(out);
    if (end - p >= 8) {
      const uint64_t word = Word(p);
      if ((word & kHighBits) == 0) {
        const uint64_t lowered = Lower8(word);
        std::memcpy(out, &lowered, 8);
        p += 8;
        out += 8;
        continue;
      }
    }
    // At most seven ASCII bytes, then other units.
    for (; p < end && *p < 0x80; ++p) *out++ = AsciiLower(*p);
    if (p == end) break;
    // The ASCII run took up to seven bytes of the sink's room.
    out = sink.Room(out);
    // Up to four two-byte characters (Latin, Greek, Cyrillic, Armenian...),
    // decoded and written here: each folds to at most three bytes.
    int twoByte = 0;
    for (; twoByte < 4 && end - p >= 2 && p[0] >= 0xC2 && p[0] < 0xE0 && IsContinuation(p[1]); ++twoByte) {
      const uint32_t folded = FoldTwoByte(p);
      p += 2;
      if (folded >= 0x80 && folded < 0x800) {
        out[0] = static_cast<char>(0xC0 | (folded >> 6));
        out[1] = static_cast<char>(0x80 | (folded & 0x3F));
        out += 2;
      } else {
        out = Encode(folded, out);
      }
    }
    if (twoByte != 0 || p == end) continue;
    uint32_t cp = 0;
    const size_t n = utf8::Decode(p, end, &cp);
    if (n == 0) {
      *out++ = '\xFF';
      *out++ = static_cast<char>(*p++);
    } else {
      p += n;
      out = Encode(Apply(cp, CaseDeltaOf(cp).fold), out);
    }
  }
  return out;
}

// A sink whose buffer has room for the whole output.
struct WholeBuffer {
  char* Room(char* out) const { return out; }
};

// Mixes one word into a running hash.
uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

constexpr uint64_t kHashSeed = 0x243F6A8885A308D3ull;

// The hash of a key: its 8-byte words, then its length (so that trailing NUL
// bytes count).
size_t HashKey(const char* p, size_t n) {
  uint64_t hash = kHashSeed;
  if (n < 8) {
    if (n != 0) hash = Mix(hash, Load8(p, n));
    return static_cast<size_t>(Mix(hash, n));
  }
  const Byte* const bytes = reinterpret_cast<const Byte*>(p);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) hash = Mix(hash, Word(bytes + i));
  // The last bytes as the top of the word that ends the key.
  if (i < n) hash = Mix(hash, Word(bytes + n - 8) >> (8 * (8 - (n - i))));
  return static_cast<size_t>(Mix(hash, n));
}

// A sink that hashes the key as it is written, as HashKey hashes it whole,
// in a buffer of its own on the stack.
class HashingSink {
 public:
  // The hash so far of the first `length` bytes of the key, a multiple of 8.
  HashingSink(uint64_t hash, size_t length) : m_hash(hash), m_length(length) {}

  char* Start() { return m_buffer; }

  char* Room(char* out) {
    if (out - m_buffer <= static_cast<ptrdiff_t>(sizeof(m_buffer) - 16)) return out;
    const size_t used = static_cast<size_t>(out - m_buffer);
    const size_t whole = used & ~size_t{7};
    for (size_t i = 0; i < whole; i += 8) m_hash = Mix(m_hash, Load8(m_buffer + i, 8));
    std::memmove(m_buffer, m_buffer + whole, used - whole);
    m_length += whole;
    return m_buffer + (used - whole);
  }

  size_t Finish(char* out) {
    const size_t used = static_cast<size_t>(out - m_buffer);
    for (size_t i = 0; i < used; i += 8) m_hash = Mix(m_hash, Load8(m_buffer + i, used - i));
    return static_cast<size_t>(Mix(m_hash, m_length + used));
  }

 private:
  uint64_t m_hash;
  size_t m_length;
  char m_buffer[256];
};

// Whether the units of [a, aEnd) and [b, bEnd) fold to the same sequence.
bool EqualFolded(const Byte* a, const Byte* aEnd, const Byte* b, const Byte* bEnd) {
  while (a < aEnd && b < bEnd) {
    if (aEnd - a >= 8 && bEnd - b >= 8) {
      const uint64_t x = Word(a);
      const uint64_t y = Word(b);
      // ASCII units line up one to one, so one differing pair decides.
      if (((x | y) & kHighBits) == 0) {
        if (Lower8(x) != Lower8(y)) return false;
        a += 8;
        b += 8;
        continue;
      }
    }
    if ((*a | *b) < 0x80) {
      if (AsciiLower(*a++) != AsciiLower(*b++)) return false;
    } else if (NextFoldedUnit(a, aEnd) != NextFoldedUnit(b, bEnd)) {
      return false;
    }
  }
  return a == aEnd && b == bEnd;
}

}  // namespace

bool EqualsNoCase(const std::string& a, const std::string& b) {
  return EqualFolded(Begin(a), End(a), Begin(b), End(b));
}

void FoldKeyInto(std::string_view s, FoldBuffer& key) {
  const size_t bound = 2 * s.size() <= FoldBuffer::kInlineSize ? 2 * s.size() : OutputBound(s);
  char* const out = key.Reset(bound);
  WholeBuffer sink;
  key.SetSize(static_cast<size_t>(WriteFoldKey(Begin(s), End(s), out, sink) - out));
}

std::string FoldKey(const std::string& s) {
  if (AsciiPrefix(Begin(s), End(s)) == s.size()) {
    std::string key(s);
    for (char& c : key) c = AsciiLower(static_cast<Byte>(c));
    return key;
  }
  FoldBuffer key;
  FoldKeyInto(s, key);
  return std::string(key.View());
}

size_t HashFoldKey(std::string_view key) { return HashKey(key.data(), key.size()); }

size_t FoldAsciiKeyInto(std::string_view s, FoldBuffer& key) {
  // Lowered, written and hashed a word at a time, as HashKey hashes the key;
  // the buffer has room for the last word whole.
  const size_t n = s.size();
  char* const out = key.Reset((n + 7) & ~size_t{7});
  uint64_t hash = kHashSeed;
  for (size_t i = 0; i < n; i += 8) {
    const uint64_t lowered = Lower8(Load8(s.data() + i, n - i));
    std::memcpy(out + i, &lowered, 8);
    hash = Mix(hash, lowered);
  }
  key.SetSize(n);
  return static_cast<size_t>(Mix(hash, n));
}

size_t FoldHash(const std::string& s) {
  // ASCII text is lowered and hashed eight bytes at a time; from the first
  // word with another byte on, the key is folded into a small buffer and
  // hashed from there.
  uint64_t hash = kHashSeed;
  for (size_t i = 0; i < s.size(); i += 8) {
    const uint64_t word = Load8(s.data() + i, s.size() - i);
    if ((word & kHighBits) != 0) {
      HashingSink sink(hash, i);
      return sink.Finish(WriteFoldKey(Begin(s) + i, End(s), sink.Start(), sink));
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
      // A byte outside ASCII may begin a character of another length; the
      // units before it line up one to one.
      if (((x | y) & kHighBits) != 0) return EqualFolded(Begin(a) + i, End(a), Begin(b) + i, End(b));
      // ASCII units line up one to one, so one differing pair decides.
      if (Lower8(x) != Lower8(y)) return false;
    }
    return true;
  }
  return EqualFolded(Begin(a), End(a), Begin(b), End(b));
}

std::string ToUpper(const std::string& s) {
  const Byte* p = Begin(s);
  const Byte* const end = End(s);
  if (AsciiPrefix(p, end) == s.size()) {
    std::string out(s);
    size_t i = 0;
    for (; i + 8 <= out.size(); i += 8) {
      const uint64_t raised = Upper8(Word(Begin(out) + i));
      std::memcpy(&out[i], &raised, 8);
    }
    for (; i < out.size(); ++i) out[i] = AsciiUpper(static_cast<Byte>(out[i]));
    return out;
  }
  // A stray byte passes unchanged.
  FoldBuffer buffer;
  char* const start = buffer.Reset(OutputBound(s));
  char* out = start;
  while (p < end) {
    if (end - p >= 8) {
      const uint64_t word = Word(p);
      if ((word & kHighBits) == 0) {
        const uint64_t raised = Upper8(word);
        std::memcpy(out, &raised, 8);
        p += 8;
        out += 8;
        continue;
      }
    }
    if (*p < 0x80) {
      *out++ = AsciiUpper(*p++);
      continue;
    }
    uint32_t cp = 0;
    const size_t n = utf8::Decode(p, end, &cp);
    if (n == 0) {
      *out++ = static_cast<char>(*p++);
    } else {
      p += n;
      out = Encode(Apply(cp, CaseDeltaOf(cp).upper), out);
    }
  }
  return std::string(start, static_cast<size_t>(out - start));
}

}  // namespace text
}  // namespace lexo
