// The fold key and its hash, as the library makes them, against the fold
// that came before the table of two-byte folds (kept here as it was): the
// same key bytes and the same hashes, which name indexes keep, for every
// code point alone and between ASCII and other neighbours, for invalid,
// overlong and cut sequences, and for random texts past every buffer. The
// upper-case form, made word at a time from its own table, is checked on
// the same texts against utf8proc unit by unit.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "text/Ascii.h"
#include "text/CaseTable.h"
#include "text/Text.h"
#include "text/Utf8.h"
#include "unit/CaseReference.h"

namespace {

namespace text = lexo::text;

// The previous fold, unit by unit with ASCII words, and its hash.
namespace previous {

using Byte = unsigned char;
using text::ascii::kHighBits;
using text::ascii::Load8;
using text::ascii::Lower8;
using text::ascii::Word;

bool IsContinuation(Byte c) { return (c & 0xC0) == 0x80; }
uint32_t Apply(uint32_t cp, int32_t delta) { return cp + static_cast<uint32_t>(delta); }
char* Encode(uint32_t cp, char* out) { return out + text::utf8::Encode(cp, out); }
char AsciiLower(Byte c) { return static_cast<char>((c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c); }

uint32_t FoldTwoByte(const Byte* p) {
  const uint32_t cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  return Apply(cp, text::CaseDeltaOf(cp).fold);
}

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
    for (; p < end && *p < 0x80; ++p) *out++ = AsciiLower(*p);
    if (p == end) break;
    out = sink.Room(out);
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
    const size_t n = text::utf8::Decode(p, end, &cp);
    if (n == 0) {
      *out++ = '\xFF';
      *out++ = static_cast<char>(*p++);
    } else {
      p += n;
      out = Encode(Apply(cp, text::CaseDeltaOf(cp).fold), out);
    }
  }
  return out;
}

struct WholeBuffer {
  char* Room(char* out) const { return out; }
};

uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

constexpr uint64_t kHashSeed = 0x243F6A8885A308D3ull;

class HashingSink {
 public:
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

const Byte* Begin(std::string_view s) { return reinterpret_cast<const Byte*>(s.data()); }

std::string FoldKey(std::string_view s) {
  std::string out(2 * s.size(), '\0');
  WholeBuffer sink;
  char* const start = &out[0];
  out.resize(static_cast<size_t>(WriteFoldKey(Begin(s), Begin(s) + s.size(), start, sink) - start));
  return out;
}

size_t FoldHash(std::string_view s) {
  uint64_t hash = kHashSeed;
  for (size_t i = 0; i < s.size(); i += 8) {
    const uint64_t word = Load8(s.data() + i, s.size() - i);
    if ((word & kHighBits) != 0) {
      HashingSink sink(hash, i);
      return sink.Finish(WriteFoldKey(Begin(s) + i, Begin(s) + s.size(), sink.Start(), sink));
    }
    hash = Mix(hash, Lower8(word));
  }
  return static_cast<size_t>(Mix(hash, s.size()));
}

}  // namespace previous

std::string Hex(std::string_view s) {
  std::string out;
  char buf[4];
  for (const char c : s.substr(0, 64)) {
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
    out += buf;
  }
  return out.empty() ? "(empty)" : out;
}

// Counts the texts whose key or hash differs, reporting the first few. One
// buffer serves every text, long and short, as a lookup's would not; a copy
// of each text on the heap of its own size, so that a read past its end is
// caught where reads are checked.
class Compare {
 public:
  ~Compare() { EXPECT_EQ(m_failures, 0u) << m_report; }

  void operator()(const std::string& s) {
    const std::unique_ptr<char[]> copy(new char[s.size() + 1]);
    std::memcpy(copy.get(), s.data(), s.size());
    const std::string_view view(copy.get(), s.size());
    const std::string key = previous::FoldKey(view);
    const size_t hash = previous::FoldHash(view);
    text::FoldKeyInto(view, m_buffer);
    Expect(m_buffer.View() == key, "FoldKeyInto", s);
    Expect(text::HashFoldKey(key) == hash, "HashFoldKey", s);
    Expect(text::FoldHash(s) == hash, "FoldHash", s);
    const size_t hashed = text::FoldHashedKeyInto(view, m_buffer);
    Expect(m_buffer.View() == key && hashed == hash, "FoldHashedKeyInto", s);
    Expect(text::FoldKey(s) == key, "FoldKey", s);
    Expect(text::ToUpper(s) == lexo::reference::ToUpper(s), "ToUpper", s);
  }

 private:
  void Expect(bool ok, const char* what, const std::string& s) {
    if (ok) return;
    if (++m_failures <= 10) m_report += std::string(what) + ": " + Hex(s) + "\n";
  }

  text::FoldBuffer m_buffer;
  size_t m_failures = 0;
  std::string m_report;
};

// Any value below 0x110000 in the UTF-8 pattern of its size, surrogates
// included (which are then stray bytes).
std::string Encode(uint32_t cp) {
  char bytes[4];
  if (cp < 0x10000 && cp >= 0xD800 && cp <= 0xDFFF) {
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
  }
  return std::string(bytes, text::utf8::Encode(cp, bytes));
}

// Each code point of a range alone, between ASCII neighbours, between
// two-byte, three-byte and stray neighbours, repeated past the word size, at
// each offset of an eight-byte word and in each pair of one.
class FoldEveryCodePoint : public testing::TestWithParam<std::pair<uint32_t, uint32_t>> {};

TEST_P(FoldEveryCodePoint, FoldsAsBefore) {
  Compare compare;
  const std::string neighbours[] = {"a", "Z", "\xC3\x89", "\xCE\xA3", "\xC4\xB0", "\xE2\x84\xAA", "\xFF"};
  for (uint32_t cp = GetParam().first; cp < GetParam().second; ++cp) {
    const std::string c = Encode(cp);
    compare(c);
    compare(c + c + c + c + c);
    compare(std::string(cp % 8, 'K') + c + "Vitesse");
    compare(c + c + "Vitesse");
    compare("\xCE\xA3" + c + "\xCE\xA3\xCE\xA3" + c + "ab");
    for (const std::string& n : neighbours) compare(n + c + n);
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, FoldEveryCodePoint,
                         testing::Values(std::make_pair(0x0u, 0x800u), std::make_pair(0x800u, 0x10000u),
                                         std::make_pair(0x10000u, 0x110000u)));

// Every text of one and two bytes, and three bytes from every lead byte
// with any second byte and a third at the edges of what is accepted, each
// alone, cut at its end, and followed by ASCII and by a two-byte character.
TEST(FoldShortSequences, FoldAsBefore) {
  Compare compare;
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xF4, 0xFF};
  for (unsigned first = 0; first < 0x100; ++first) {
    compare(std::string(1, static_cast<char>(first)));
    for (unsigned second = 0; second < 0x100; ++second) {
      const std::string two{static_cast<char>(first), static_cast<char>(second)};
      compare(two);
      compare(two + "Ab");
      compare(two + "\xCE\xA3");
      if (first < 0xC0) continue;
      for (const unsigned char third : edges) {
        compare(two + static_cast<char>(third));
        compare(two + static_cast<char>(third) + "\xCE\xA3x");
      }
    }
  }
}

// Keys that take all the room a text can need (a stray byte gives two bytes),
// at every length around the inline room, in one buffer and in fresh ones.
TEST(FoldFullRoom, FoldsAsBefore) {
  Compare compare;
  for (size_t size = 0; size <= 2 * text::FoldBuffer::kInlineSize; ++size) {
    const std::string strays(size, '\xFF');
    compare(strays);
    compare(strays + "\xC3");
    text::FoldBuffer fresh;
    text::FoldKeyInto(strays, fresh);
    EXPECT_EQ(fresh.View(), previous::FoldKey(strays)) << size;
    text::FoldBuffer hashed;
    EXPECT_EQ(text::FoldHashedKeyInto(strays, hashed), text::HashFoldKey(previous::FoldKey(strays))) << size;
  }
}

// Random texts mixing ASCII runs, code points of every length, the
// characters whose fold has another length, overlong, cut and stray bytes,
// up to a few thousand bytes (past the inline room and the hash's buffer).
TEST(FoldRandomTexts, FoldAsBefore) {
  std::mt19937 random(4096);
  const std::string special[] = {
      "\xC4\xB0", "\xC5\xBF",     "\xE1\xBA\x9E", "\xE2\x84\xAA",     "\xE2\x84\xAB", "\xC7\x85", "\xCF\x82",
      "\xC3\x9F", "\xC0\xAF",     "\xE0\x80\xAF", "\xED\xA0\x80",     "\xF4\x90",     "\xC3",     "\x80",
      "\xFF",     "\xE0\x9F\xBF", "\xEF\xBF\xBF", "\xF0\x90\x90\x80", "\xCE\x90",     "\xD4\xB1"};
  Compare compare;
  for (int i = 0; i < 60000; ++i) {
    std::string s;
    const int pieces = static_cast<int>(random() % (i % 10 == 0 ? 700 : 40));
    for (int n = 0; n < pieces; ++n) {
      switch (random() % 6) {
        case 0:
          s += std::string(random() % 12, static_cast<char>('A' + random() % 58));
          break;
        case 1:
          s += special[random() % (sizeof special / sizeof special[0])];
          break;
        case 2:
          s += Encode(0x80 + random() % 0x780);
          break;
        case 3:
          s += Encode(0x370 + random() % 0x90);  // Greek and Cyrillic
          break;
        case 4:
          s += Encode(random() % 0x110000);
          break;
        default:
          s += static_cast<char>(random());
          break;
      }
    }
    compare(s);
  }
}

}  // namespace
