// The library's case rules, from its generated table, against utf8proc itself
// (CaseReference.h): every code point, every short byte sequence around the
// edges of UTF-8, and random texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "text/Text.h"
#include "unit/CaseReference.h"

namespace {

namespace text = lexo::text;
namespace reference = lexo::reference;

// The bytes of a text, for failure messages.
std::string Hex(const std::string& s) {
  std::string out;
  char buf[4];
  for (const char c : s) {
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
    out += buf;
  }
  return out.empty() ? "(empty)" : out;
}

// Runs every check on texts and pairs of texts, counting the failures and
// reporting the first few.
class Checker {
 public:
  ~Checker() { EXPECT_EQ(m_failures, 0u) << m_report; }

  void Text(const std::string& s) {
    const std::string key = reference::FoldKey(s);
    Expect(text::FoldKey(s) == key, "FoldKey", s);
    text::FoldBuffer buffer;
    text::FoldKeyInto(s, buffer);
    Expect(buffer.View() == key, "FoldKeyInto", s);
    Expect(text::FoldHash(s) == text::HashFoldKey(key), "FoldHash", s);
    Expect(text::FoldHashedKeyInto(s, buffer) == text::HashFoldKey(key) && buffer.View() == key, "FoldHashedKeyInto",
           s);
    Expect(text::ToUpper(s) == reference::ToUpper(s), "ToUpper", s);
    // A text's upper-case form has the text's own key, which name indexes
    // rely on (text::kUpperKeepsKey).
    Expect(text::FoldKey(text::ToUpper(s)) == key, "FoldKey of ToUpper", s);
  }

  void Pair(const std::string& a, const std::string& b) {
    const bool equal = reference::EqualsNoCase(a, b);
    Expect(text::EqualsNoCase(a, b) == equal && text::EqualsNoCase(b, a) == equal, "EqualsNoCase", a, b);
    Expect(text::SameFoldKey(a, b) == equal && text::SameFoldKey(b, a) == equal, "SameFoldKey", a, b);
    Expect((text::FoldKey(a) == text::FoldKey(b)) == equal, "FoldKey equality", a, b);
    if (equal) Expect(text::FoldHash(a) == text::FoldHash(b), "FoldHash of equal texts", a, b);
  }

 private:
  void Expect(bool ok, const char* what, const std::string& a, const std::string& b = "") {
    if (ok) return;
    if (++m_failures <= 10) m_report += std::string(what) + ": " + Hex(a) + (b.empty() ? "" : "/ " + Hex(b)) + "\n";
  }

  size_t m_failures = 0;
  std::string m_report;
};

// Any value below 0x110000 in the UTF-8 pattern of its size, surrogates
// included (which are then not valid UTF-8).
std::string Encode(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// Each code point of one plane (a test per plane, so that they run side by
// side): alone, after eight ASCII bytes and before eight more (the
// word-at-a-time paths); compared with its upper case, its fold and its
// neighbour.
class EveryCodePoint : public testing::TestWithParam<uint32_t> {};

TEST_P(EveryCodePoint, AsUtf8proc) {
  Checker check;
  const uint32_t plane = GetParam();
  for (uint32_t cp = plane << 16; cp < (plane + 1) << 16; ++cp) {
    const std::string alone = Encode(cp);
    const std::string inText = "Vitesse " + alone + "x";
    const std::string first = alone + "Vitesse du fond";
    check.Text(alone);
    check.Text(inText);
    check.Text(first);
    check.Pair(alone, reference::ToUpper(alone));
    check.Pair(inText, reference::ToUpper(inText));
    check.Pair(first, reference::ToUpper(first));
    check.Pair(alone, Encode(static_cast<uint32_t>(reference::Fold(static_cast<int32_t>(cp)))));
    check.Pair(alone, Encode((cp + 1) % 0x110000));
  }
}

INSTANTIATE_TEST_SUITE_P(Planes, EveryCodePoint, testing::Range(0u, 17u));

// Byte values at the edges of what each position of a sequence accepts.
const unsigned char kEdgeBytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xF4, 0xFF};

// Every text of one or two bytes; three bytes from every lead byte that
// begins a sequence, with any second byte; four from every lead byte of a
// four-byte sequence. The texts end where they do, so that cut sequences are
// read as strays; each is compared with its upper case and the text before.
// A test per range of first bytes (those of four-byte sequences one by one).
class ShortSequences : public testing::TestWithParam<std::pair<unsigned, unsigned>> {};

TEST_P(ShortSequences, AsUtf8proc) {
  Checker check;
  std::string previous;
  auto visit = [&](const std::string& s) {
    check.Text(s);
    check.Pair(s, reference::ToUpper(s));
    check.Pair(s, previous);
    previous = s;
  };
  for (unsigned first = GetParam().first; first < GetParam().second; ++first) {
    visit(std::string(1, static_cast<char>(first)));
    for (unsigned second = 0; second < 0x100; ++second) {
      const std::string two{static_cast<char>(first), static_cast<char>(second)};
      visit(two);
      if (first < 0xC0) continue;
      for (const unsigned char third : kEdgeBytes) {
        visit(two + static_cast<char>(third));
        if (first < 0xF0) continue;
        for (const unsigned char fourth : kEdgeBytes) visit(two + static_cast<char>(third) + static_cast<char>(fourth));
      }
    }
  }
}

std::vector<std::pair<unsigned, unsigned>> FirstByteRanges() {
  std::vector<std::pair<unsigned, unsigned>> ranges = {{0x00, 0xC0}, {0xC0, 0xE0}, {0xE0, 0xF0}};
  for (unsigned lead = 0xF0; lead < 0x100; ++lead) ranges.emplace_back(lead, lead + 1);
  return ranges;
}

INSTANTIATE_TEST_SUITE_P(FirstBytes, ShortSequences, testing::ValuesIn(FirstByteRanges()));

// Random texts of up to 20 pieces mixing ASCII letters, the bytes of valid
// sequences and stray bytes, from a fixed seed; each against its upper case,
// a copy with its ASCII letters' case flipped, and the text before.
TEST(RandomTexts, AsUtf8proc) {
  std::mt19937 random(20240611);
  const std::string pieces[] = {"a",
                                "Z",
                                " ",
                                "\xC3\xA9",
                                "\xC3\x89",
                                "\xCF\x82",
                                "\xCE\xA3",
                                "\xE2\x84\xAA",
                                "\xC5\xBF",
                                "\xC8\xBA",
                                "\xE1\xBA\x9E",
                                "\xF0\x90\x90\x80",
                                "\xF0\x90\x90\xA8",
                                "\xC3",
                                "\x80",
                                "\xED\xA0\x80",
                                "\xF4\x90",
                                "\xFF",
                                "\xE0\x9F\xBF",
                                "\xEF\xBF\xBF"};
  std::uniform_int_distribution<size_t> pick(0, sizeof pieces / sizeof pieces[0] - 1);
  std::uniform_int_distribution<int> length(0, 20);
  Checker check;
  std::string previous;
  for (int i = 0; i < 100000; ++i) {
    std::string s;
    for (int n = length(random); n > 0; --n) s += pieces[pick(random)];
    std::string flipped = s;
    for (char& c : flipped) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = static_cast<char>(c ^ 0x20);
    }
    check.Text(s);
    check.Pair(s, reference::ToUpper(s));
    check.Pair(s, flipped);
    check.Pair(s, previous);
    previous = s;
  }
}

}  // namespace
