#include "text/Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/Ascii.h"

namespace {

using lexo::text::EqualsNoCase;
using lexo::text::FoldKey;
using lexo::text::ToUpper;

TEST(TextTest, EqualsNoCase) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"", "", true},
      {"VitFond", "vitfond", true},
      {"VitFond", "VitFon", false},
      {"Température", "TEMPÉRATURE", true},
      {"Température", "TEMPERATURE", false},
      {"ΣΟΦΟΣ", "σοφος", true},      // final sigma folds with sigma
      {"Straße", "STRASSE", false},  // one code point to one code point
      {"a\xff"
       "b",
       "A\xff"
       "B",
       true},  // a stray byte equals itself
      {"a\xff", "a\xfe", false},
      {"\xc3", "\xc3\xa9", false},  // truncated sequence vs é
      {"\xe2\x84\xaa", "k", true},  // Kelvin sign folds to an ASCII letter
      {"\xff"
       "A",
       "\xff"
       "a",
       true},
      {"\xc3"
       "A",
       "\xc3\xa1", false},                                         // a stray byte is not the start of a character
      {"Speed over ground @[`{", "SPEED OVER GROUND @[`{", true},  // eight bytes at a time
      {"Speed over ground @", "SPEED OVER GROUND `", false},       // the neighbours of A-Z
      {"Speed over ground [", "SPEED OVER GROUND {", false},
      {"Water temperature é", "WATER TEMPERATURE É", true},
      {"Water temperature \xe2\x84\xaa", "WATER TEMPERATURE k", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(EqualsNoCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    EXPECT_EQ(FoldKey(c.a) == FoldKey(c.b), c.equal) << c.a << " / " << c.b;  // the key of hash indexes
    if (c.equal) {
      EXPECT_EQ(lexo::text::FoldHash(c.a), lexo::text::FoldHash(c.b)) << c.a << " / " << c.b;
    }
    EXPECT_EQ(lexo::text::SameFoldKey(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
}

// The key made in place is FoldKey's, and the hash of a key FoldHash's, for
// texts past the buffer's inline room and past the hash's own buffer, one
// buffer reused from long to short texts and back.
TEST(TextTest, FoldKeyIntoAndHashFoldKeyAgreeWithFoldKey) {
  std::string repeated;
  for (int i = 0; i < 150; ++i) repeated += "Cap \xC3\x89";  // "Cap É"
  const std::string texts[] = {
      "",
      "VitFond",
      "Température de l'eau",
      std::string(300, 'A'),
      std::string(200, '\xff'),
      repeated,
      "\xC3\xA9" + std::string(600, 'x') + "\xE2\x84\xAA",
      std::string(129, '\xC3'),
      "ΣΟΦΟΣ",
      std::string(1000, 'q') + "\xC3\x89",
  };
  lexo::text::FoldBuffer buffer;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& s : texts) {
      const std::string key = FoldKey(s);
      lexo::text::FoldKeyInto(s, buffer);
      EXPECT_EQ(buffer.View(), key) << s.substr(0, 40);
      EXPECT_EQ(lexo::text::HashFoldKey(key), lexo::text::FoldHash(s)) << s.substr(0, 40);
      EXPECT_EQ(lexo::text::FoldHash(ToUpper(s)), lexo::text::FoldHash(s)) << s.substr(0, 40);
    }
  }
}

// The key comparison without a fold never answers wrongly, and answers
// for every ASCII name: names around the word size, ASCII or not, against
// their keys, other names' keys and keys one byte off.
TEST(TextTest, MatchAsciiFoldKeyAgreesWithFoldKey) {
  const char* const units[] = {"a", "Z", "k", "K", " ", "~", "\xC3\x89", "\xC3\xA9", "\xE2\x84\xAA", "\xff", "\xC3"};
  std::mt19937 rng(7);
  for (int round = 0; round < 4000; ++round) {
    std::string name;
    const size_t count = rng() % 27;
    const bool ascii = round % 2 == 0;
    for (size_t i = 0; i < count; ++i)
      name += ascii ? std::string(1, static_cast<char>(rng() % 128)) : units[rng() % 11];
    std::string other;
    for (size_t i = 0; i < count; ++i) other += units[rng() % 6];
    std::string offByOne = FoldKey(name);
    if (!offByOne.empty()) offByOne[rng() % offByOne.size()] ^= static_cast<char>(1 + rng() % 127);
    for (const std::string& key :
         {FoldKey(name), FoldKey(ToUpper(name)), FoldKey(other), offByOne, FoldKey(name) + "a"}) {
      const int match = lexo::text::MatchAsciiFoldKey(key, name);
      const bool equal = FoldKey(name) == key;
      ASSERT_TRUE(match == -1 || match == (equal ? 1 : 0)) << name << " / " << key;
      if (lexo::text::IsAscii(name)) {
        ASSERT_NE(match, -1) << name;
      }
    }
  }
  for (size_t size = 1; size <= 20; ++size) {
    for (size_t at = 0; at < size; ++at) {
      std::string text(size, 'a');
      text[at] = '\x80';
      EXPECT_FALSE(lexo::text::IsAscii(text)) << size << " " << at;
    }
  }
}

// The ASCII key made and hashed in one pass is the key and hash made in
// two, at every length around the word size and past the inline room.
TEST(TextTest, FoldAsciiKeyIntoAgreesWithFoldKeyInto) {
  std::mt19937 rng(11);
  lexo::text::FoldBuffer one;
  lexo::text::FoldBuffer two;
  for (int round = 0; round < 3000; ++round) {
    std::string name(round % 3 == 0 ? rng() % 400 : rng() % 40, ' ');
    for (char& c : name) c = static_cast<char>(rng() % 128);
    const size_t hash = lexo::text::FoldAsciiKeyInto(name, one);
    lexo::text::FoldKeyInto(name, two);
    ASSERT_EQ(one.View(), two.View()) << name;
    ASSERT_EQ(hash, lexo::text::HashFoldKey(two.View())) << name;
    ASSERT_EQ(hash, lexo::text::FoldHash(name)) << name;
  }
}

// A view that cuts a sequence is read up to its end only: the cut sequence
// is stray bytes, whatever follows in memory.
TEST(TextTest, FoldKeyIntoReadsNothingPastTheView) {
  const std::string whole = "Cap \xC3\xA9 \xE2\x84\xAA \xF0\x90\x90\x80";  // é, Kelvin sign, U+10400
  for (const size_t end : {5u, 10u, 13u, 14u, 15u}) {
    lexo::text::FoldBuffer buffer;
    lexo::text::FoldKeyInto(std::string_view(whole).substr(0, end), buffer);
    EXPECT_EQ(buffer.View(), FoldKey(whole.substr(0, end))) << end;
  }
}

TEST(TextTest, ToUpper) {
  EXPECT_EQ(ToUpper("Vondrel ich an exchellent choftware! "), "VONDREL ICH AN EXCHELLENT CHOFTWARE! ");
  EXPECT_EQ(ToUpper("Température du fond"), "TEMPÉRATURE DU FOND");
  EXPECT_EQ(ToUpper("cap à suivre, œil"), "CAP À SUIVRE, ŒIL");
  EXPECT_EQ(ToUpper("m/s \xff x"), "M/S \xff X");  // invalid bytes pass unchanged
  EXPECT_EQ(ToUpper(""), "");
}

TEST(TextTest, TrimUsesCWhiteSpace) {
  std::string s = " \t\n\v\f\rmid \r\n";
  lexo::text::TrimLeft(s);
  EXPECT_EQ(s, "mid \r\n");
  lexo::text::TrimRight(s);
  EXPECT_EQ(s, "mid");
  std::string blank = " \t ";
  lexo::text::TrimRight(blank);
  EXPECT_EQ(blank, "");
}

}  // namespace
