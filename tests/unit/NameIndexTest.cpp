// The name index against a scan: whichever way a lookup takes (a spelling
// found as given, a small table compared name by name, the fold and a probe,
// a key that learnt its fold from another index), it answers what a scan of
// the names with the case rule answers, while the table fills and grows.

#include "core/NameIndex.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "text/Text.h"

namespace {

using lexo::CNameIndex;
using lexo::CNameKey;
using lexo::NameMatch;
using lexo::text::EqualsNoCase;
using lexo::text::FoldKey;
using lexo::text::ToUpper;

// Names whose case rules are the hard ones: folds to ASCII, to another
// length, final sigma, title case, stray bytes, and names too long for a key
// on the stack.
std::vector<std::string> Pool() {
  std::vector<std::string> pool = {
      "True",
      "TRUE",
      "true north",
      "Température",
      "TEMPÉRATURE",
      "ΣΟΦΟΣ",
      "σοφος",
      "σοφοσ",
      "Скорость",
      "Արագություն",
      "\xF0\x90\x90\xB8\xF0\x90\x90\xAF",  // Deseret, lower case
      "\xF0\x90\x90\x90\xF0\x90\x90\x87",  // Deseret, upper case
      "\xE2\x84\xAA",                      // Kelvin sign
      "k",
      "K",
      "\xC5\xBF",  // long s
      "s",
      "\xC4\xB0stanbul",  // I with dot above
      "istanbul",
      "\xE1\xBA\x9E",  // capital sharp s
      "\xC3\x9F",      // sharp s
      "\xC7\x85",      // Dz with caron, title case
      "\xC7\x84",
      "\xC7\x86",
      "a\xff",
      "A\xff",
      "\xc3",
      "é\xc3",
      "",
      // Keys just short enough to be kept in the slot, and just too long.
      "Sixteen bytes ok",
      "Sixteen bytes ox",
      "Seventeen bytes!!",
      "ΤΑΧΎΤΗΤΑ",
      "ΤΑΧΎΤΗΤΑΣ",
  };
  std::string longGreek;
  for (int i = 0; i < 60; ++i) longGreek += "Ταχύτητα ";
  pool.push_back(longGreek);
  pool.push_back(ToUpper(longGreek));
  pool.push_back(longGreek + "ω");
  return pool;
}

// A name from the pool in some letter case, or a new one.
std::string Variant(const std::vector<std::string>& pool, std::mt19937& rng) {
  const std::string& name = pool[rng() % pool.size()];
  switch (rng() % 5) {
    case 0:
      return ToUpper(name);
    case 1:
      return FoldKey(name);
    case 2:
      return name + std::to_string(rng() % 40);
    default:
      return name;
  }
}

struct Table {
  explicit Table(NameMatch match) : index(match) {}

  void Add(const std::string& name, int value) {
    names.push_back(name);  // a deque: the index keeps pointers into it
    values.push_back(value);
    index.Insert(names.back(), value);
  }
  // The lowest value of a name equal to name, -1 for none.
  int Scan(const std::string& name) const {
    int found = -1;
    for (size_t i = 0; i < names.size(); ++i) {
      const bool equal = index.Match() == NameMatch::kNoCase ? EqualsNoCase(names[i], name) : names[i] == name;
      if (equal && (found == -1 || values[i] < found)) found = values[i];
    }
    return found;
  }

  CNameIndex<int> index;
  std::deque<std::string> names;
  std::vector<int> values;
};

int Answer(const int* value) { return value == nullptr ? -1 : *value; }

TEST(NameIndexTest, EveryWayOfFindingAnswersAsAScan) {
  const std::vector<std::string> pool = Pool();
  for (const NameMatch match : {NameMatch::kNoCase, NameMatch::kExact}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (match == NameMatch::kNoCase ? " ignoring case" : " exact"));
      std::mt19937 rng(seed);
      Table a(match);
      Table b(match);
      // Past the few names compared one by one, the spellings compared one by
      // one, and several growths of the table.
      for (int step = 0; step < 300; ++step) {
        (rng() % 3 == 0 ? b : a).Add(Variant(pool, rng), static_cast<int>(rng() % 50));
        for (int probe = 0; probe < 12; ++probe) {
          const std::string name = Variant(pool, rng);
          SCOPED_TRACE("name \"" + name + "\"");
          ASSERT_EQ(Answer(a.index.Find(CNameKey(name, match))), a.Scan(name));
          ASSERT_EQ(Answer(a.index.Find(std::string_view(name))), a.Scan(name));
          // One key for both tables, started in the other one first: it may
          // have learnt its fold there.
          const CNameKey key(name, match);
          b.index.Spell(key);
          a.index.Spell(key);
          b.index.Prefetch(key);
          a.index.Prefetch(key);
          ASSERT_EQ(Answer(b.index.Find(key)), b.Scan(name));
          ASSERT_EQ(Answer(a.index.Find(key)), a.Scan(name));
          if (match == NameMatch::kNoCase) {
            ASSERT_EQ(key.View(), FoldKey(name));
          }
        }
      }
    }
  }
}

// Names added in two steps keep the preferred value of a name already
// there, whichever spelling finds it.
TEST(NameIndexTest, SpellingsFindThePreferredValue) {
  std::deque<std::string> names;
  CNameIndex<int> index(NameMatch::kNoCase);
  for (const auto& [name, value] : std::vector<std::pair<std::string, int>>{
           {"Vitesse über Grund", 7}, {"VITESSE ÜBER GRUND", 3}, {"vitesse über grund", 5}, {"Ταχύτητα", 9}}) {
    names.push_back(name);
    index.Insert(names.back(), value, index.Prepare(names.back()));
  }
  for (const char* name : {"Vitesse über Grund", "VITESSE ÜBER GRUND", "vitesse über grund", "ViTeSsE üBeR gRuNd"}) {
    EXPECT_EQ(Answer(index.Find(name)), 3) << name;
  }
  EXPECT_EQ(Answer(index.Find("ΤΑΧΎΤΗΤΑ")), 9);
  EXPECT_EQ(Answer(index.Find("Ταχυτητα")), -1);
}

}  // namespace
