// Case rules for UTF-8 text, from the case table generated at build time
// (CaseTable.h). Every function reads its text once, unit by unit, with
// ASCII runs taken eight bytes at a time, and writes into the stack where it
// builds anything; the fold key is put together a word at a time, with runs
// of two-byte characters folded from a table of their folds.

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

// The key is put together in a register, eight bytes at a time, first byte
// lowest (as Word reads them), and each whole word handed on.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the fold key's words are read little-endian");

// The form of two-byte code point cp (below U+0800) in table (kFoldTwoByte
// or kUpperTwoByte) as its two bytes, first byte lowest; 0 where that form
// is not two bytes long, or cp is below U+0080.
uint64_t TwoByteForm(const uint8_t* table, uint32_t cp) {
  uint16_t form;
  std::memcpy(&form, table + 2 * cp, 2);
  return form;
}

// Eight bytes that are four two-byte sequences: a lead byte 110xxxxx then a
// continuation byte 10xxxxxx, four times.
constexpr uint64_t kTwoByteMask = 0xC0E0C0E0C0E0C0E0ull;
constexpr uint64_t kTwoBytePattern = 0x80C080C080C080C0ull;
// The top bit of each pair's first byte.
constexpr uint64_t kPairLeadBits = 0x0080008000800080ull;

// The forms in table of the two-byte characters that begin word: four, or
// else two, when each has a two-byte form, with how many bytes of text they
// take (8 or 4); else none taken. (The steps are of fixed length, so that
// the next load never waits for this one's bytes.) Inlined in both loops
// that use it, which run it for every eight bytes of text.
struct PairsForm {
  uint64_t bytes;
  unsigned taken;
};
__attribute__((always_inline)) inline PairsForm TwoBytePairs(const uint8_t* table, uint64_t word) {
  const auto at = [table, word](unsigned k) {
    const uint64_t pair = word >> (16 * k);
    return TwoByteForm(table, static_cast<uint32_t>(((pair & 0x1F) << 6) | ((pair >> 8) & 0x3F))) << (16 * k);
  };
  const uint64_t notPairs = (word & kTwoByteMask) ^ kTwoBytePattern;
  if (notPairs == 0) {
    const uint64_t form = at(0) | at(1) | at(2) | at(3);
    if ((~form & kPairLeadBits) == 0) return {form, 8};
  } else if ((notPairs & 0xFFFFFFFF) == 0) {
    const uint64_t form = at(0) | at(1);
    if ((~form & kPairLeadBits & 0xFFFFFFFF) == 0) return {form, 4};
  }
  return {0, 0};
}

// The fold key of one unit: up to four bytes, first byte lowest, and how
// many bytes of text the unit takes.
struct FoldedUnit {
  uint64_t bytes;
  unsigned size;
  unsigned advance;
};

// The fold key of the unit at p (p < end) that is neither ASCII nor a
// two-byte character of the table: folded code points as UTF-8, a stray
// byte as 0xFF and the byte, which no UTF-8 sequence contains, so that
// distinct unit sequences never give the same key.
FoldedUnit FoldOtherUnit(const Byte* p, const Byte* end) {
  uint32_t cp = 0;
  const size_t n = utf8::Decode(p, end, &cp);
  if (n == 0) return {0xFF | (uint64_t{*p} << 8), 2, 1};
  char bytes[8] = {};
  const size_t size = utf8::Encode(Apply(cp, CaseDeltaOf(cp).fold), bytes);
  uint64_t word;
  std::memcpy(&word, bytes, 8);
  return {word, static_cast<unsigned>(size), static_cast<unsigned>(n)};
}

// The end of a key made by PutFoldKey: its last bytes (fewer than 8, zero
// above them) and its length.
struct KeyEnd {
  uint64_t tail;
  size_t length;
};

// Hands the fold key of [p, end) to words.Take(word) a word at a time, after
// `taken` bytes of the key (a multiple of 8): ASCII and runs of two-byte
// characters eight bytes at a time, anything else unit by unit. The key is
// put together in a register, so that nothing reads back what was written
// and no load waits for the stores of single bytes before it.
template <class Words>
KeyEnd PutFoldKey(const Byte* p, const Byte* end, Words& words, size_t taken) {
  uint64_t tail = 0;
  unsigned fill = 0;  // bytes in tail, below 8
  // Appends the n (1 to 8) low bytes of bytes, which has none above them.
  const auto put = [&](uint64_t bytes, unsigned n) {
    tail |= bytes << (8 * fill);
    fill += n;
    if (fill < 8) return;
    words.Take(tail);
    taken += 8;
    fill -= 8;
    // The bytes that did not fit: 8 * (n - fill) bits of bytes were taken
    // (8 to 64; shifted in two steps, as a shift by 64 is undefined).
    tail = (bytes >> (8 * (n - fill) - 1)) >> 1;
  };
  // One unit at p: ASCII, or a two-byte character (Latin, Greek, Cyrillic,
  // Armenian...) from the table of their folds, all but the few whose fold
  // has another length; anything else out of line.
  const auto unit = [&]() {
    const Byte c = *p;
    if (c < 0x80) {
      put(static_cast<Byte>(AsciiLower(c)), 1);
      ++p;
      return;
    }
    if (c >= 0xC0 && c < 0xE0 && end - p >= 2 && IsContinuation(p[1])) {
      const uint64_t folded = TwoByteForm(kFoldTwoByte, ((c & 0x1Fu) << 6) | (p[1] & 0x3Fu));
      if (folded != 0) {
        put(folded, 2);
        p += 2;
        return;
      }
    }
    const FoldedUnit other = FoldOtherUnit(p, end);
    put(other.bytes, other.size);
    p += other.advance;
  };
  while (end - p >= 8) {
    const uint64_t word = Word(p);
    if ((word & kHighBits) == 0) {
      put(Lower8(word), 8);
      p += 8;
      continue;
    }
    // Four, or else two, two-byte characters, each folded from the table,
    // when none has a fold of another length.
    const PairsForm folded = TwoBytePairs(kFoldTwoByte, word);
    if (folded.taken != 0) {
      put(folded.bytes, folded.taken);
      p += folded.taken;
      continue;
    }
    unit();
  }
  // The last bytes: ASCII at once, or unit by unit.
  const size_t left = static_cast<size_t>(end - p);
  if (left != 0) {
    const uint64_t word = Load8(reinterpret_cast<const char*>(p), left);
    if ((word & kHighBits) == 0) {
      put(Lower8(word), static_cast<unsigned>(left));
      p = end;
    }
  }
  while (p < end) unit();
  return {tail, taken + fill};
}

// Receivers of a key's words: into a buffer with room for the key rounded
// up to whole words, into a hash as HashKey hashes the key, or both.
struct KeyWriter {
  char* out;
  void Take(uint64_t word) {
    std::memcpy(out, &word, 8);
    out += 8;
  }
};
struct KeyHasher {
  uint64_t hash;
  void Take(uint64_t word) { hash = Mix(hash, word); }
};
struct KeyWriterHasher {
  KeyWriter writer;
  KeyHasher hasher;
  void Take(uint64_t word) {
    writer.Take(word);
    hasher.Take(word);
  }
};

// Writes the last bytes of a key, if any, as a whole word: within the room
// of the key rounded up to whole words.
void WriteTail(const KeyEnd& key, KeyWriter& writer) {
  if ((key.length & 7) != 0) writer.Take(key.tail);
}

// The hash that HashKey gives the whole key.
size_t FinishHash(const KeyEnd& key, KeyHasher& hasher) {
  if ((key.length & 7) != 0) hasher.Take(key.tail);
  return static_cast<size_t>(Mix(hasher.hash, key.length));
}

// Room for the fold key of s, rounded up to whole words: inline for a text of
// up to kInlineSize / 2 bytes.
char* ResetForKey(std::string_view s, FoldBuffer& key) {
  const size_t bound = 2 * s.size() <= FoldBuffer::kInlineSize ? 2 * s.size() : OutputBound(s);
  return key.Reset((bound + 7) & ~size_t{7});
}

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
  KeyWriter writer{ResetForKey(s, key)};
  const KeyEnd end = PutFoldKey(Begin(s), End(s), writer, 0);
  WriteTail(end, writer);
  key.SetSize(end.length);
}

size_t FoldHashedKeyInto(std::string_view s, FoldBuffer& key) {
  KeyWriterHasher words{{ResetForKey(s, key)}, {kHashSeed}};
  const KeyEnd end = PutFoldKey(Begin(s), End(s), words, 0);
  WriteTail(end, words.writer);
  key.SetSize(end.length);
  return FinishHash(end, words.hasher);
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
  // word with another byte on, the key is folded and hashed a word at a
  // time, without being written anywhere.
  uint64_t hash = kHashSeed;
  for (size_t i = 0; i < s.size(); i += 8) {
    const uint64_t word = Load8(s.data() + i, s.size() - i);
    if ((word & kHighBits) != 0) {
      KeyHasher hasher{hash};
      return FinishHash(PutFoldKey(Begin(s) + i, End(s), hasher, i), hasher);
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
  FoldBuffer buffer;
  ToUpperInto(s, buffer);
  return std::string(buffer.View());
}

void ToUpperInto(std::string_view s, FoldBuffer& buffer) {
  const Byte* p = Begin(s);
  const Byte* const end = End(s);
  if (AsciiPrefix(p, end) == s.size()) {
    char* const out = buffer.Reset(s.size());
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      const uint64_t raised = Upper8(Word(p + i));
      std::memcpy(out + i, &raised, 8);
    }
    for (; i < s.size(); ++i) out[i] = AsciiUpper(p[i]);
    buffer.SetSize(s.size());
    return;
  }
  // ASCII and runs of two-byte characters are raised eight bytes at a time,
  // two-byte characters from the table of their upper-case forms, anything
  // else unit by unit; a stray byte passes unchanged. The output never
  // outgrows OutputBound, so each whole word written has room.
  char* const start = buffer.Reset(OutputBound(s));
  char* out = start;
  while (p < end) {
    if (end - p >= 8) {
      const uint64_t word = Word(p);
      const PairsForm raised = (word & kHighBits) == 0 ? PairsForm{Upper8(word), 8} : TwoBytePairs(kUpperTwoByte, word);
      if (raised.taken != 0) {
        std::memcpy(out, &raised.bytes, 8);
        p += raised.taken;
        out += raised.taken;
        continue;
      }
    }
    const Byte c = *p;
    if (c < 0x80) {
      *out++ = AsciiUpper(*p++);
      continue;
    }
    if (c >= 0xC0 && c < 0xE0 && end - p >= 2 && IsContinuation(p[1])) {
      const uint64_t raised = TwoByteForm(kUpperTwoByte, ((c & 0x1Fu) << 6) | (p[1] & 0x3Fu));
      if (raised != 0) {
        out[0] = static_cast<char>(raised & 0xFF);
        out[1] = static_cast<char>(raised >> 8);
        p += 2;
        out += 2;
        continue;
      }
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
  buffer.SetSize(static_cast<size_t>(out - start));
}

}  // namespace text
}  // namespace lexo
