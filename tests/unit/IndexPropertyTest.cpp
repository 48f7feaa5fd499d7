// The name indexes against plain scans: random registrations drawn from a
// small pool of names (case variants, names shared between kinds, repeats,
// stray bytes, names too long for a key on the stack), after each of which
// every lookup answers what a scan of a model kept here answers.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/NameIndex.h"
#include "tables/Numbering.h"
#include "text/Text.h"
#include "unit/ModuleFixture.h"

namespace {

using lexo::text::EqualsNoCase;
using lexo::text::ToUpper;

constexpr int kEnd = lexo::tables::kDataTypeEnd;
constexpr char kNone[] = "---";

struct Names {
  std::string longName, shortName;
};

// What the tables hold, searched the slow way: entries in ascending order,
// the first match winning.
struct Model {
  std::map<int, std::pair<int, std::string>> kinds;  // kind -> group, internal name
  std::map<std::string, Names> registry;             // ascending byte order

  bool AddTranslation(const std::string& key, const std::string& l, const std::string& s) {
    const auto it = registry.find(key);
    if (it == registry.end()) {
      registry.emplace(key, Names{l, s});
      return true;
    }
    return EqualsNoCase(it->second.longName, l) && EqualsNoCase(it->second.shortName, s);
  }
  const std::string* KeyBy(std::string Names::*field, const std::string& name) const {
    for (const auto& [key, names] : registry) {
      if (EqualsNoCase(names.*field, name)) return &key;
    }
    return nullptr;
  }
  std::string InternalFrom(std::string Names::*field, const std::string& name) const {
    const std::string* key = KeyBy(field, name);
    return key == nullptr ? kNone : *key;
  }
  std::string InternalFromName(const std::string& name) const {
    // A long-name answer of "---" cannot be told from "not found": the short
    // names are searched then too.
    const std::string* key = KeyBy(&Names::longName, name);
    if (key == nullptr || *key == kNone) key = KeyBy(&Names::shortName, name);
    return key == nullptr ? kNone : *key;
  }
  int TypeFromInternal(const std::string& name) const {
    for (const auto& [kind, entry] : kinds) {
      if (entry.second == name) return kind;
    }
    return kEnd;
  }
  // A registry key back to its kind: exactly if a kind has it, else ignoring case.
  int TypeOfKey(const std::string* key) const {
    if (key == nullptr || key->empty()) return kEnd;
    const int exact = TypeFromInternal(*key);
    if (exact != kEnd) return exact;
    for (const auto& [kind, entry] : kinds) {
      if (EqualsNoCase(entry.second, *key)) return kind;
    }
    return kEnd;
  }
  int TypeFromLong(const std::string& name) const { return TypeOfKey(KeyBy(&Names::longName, name)); }
  int TypeFromShort(const std::string& name) const { return TypeOfKey(KeyBy(&Names::shortName, name)); }
  int TypeFromAny(const std::string& name) const {
    int kind = TypeFromInternal(name);
    if (kind == kEnd) kind = TypeFromLong(name);
    if (kind == kEnd) kind = TypeFromShort(name);
    return kind;
  }
  std::string LongOf(const std::string& key) const {
    const auto it = registry.find(key);
    return it == registry.end() ? key : it->second.longName;
  }
  std::string ShortOf(const std::string& key) const {
    const auto it = registry.find(key);
    return it == registry.end() ? key : it->second.shortName;
  }
  int Register(const std::string& key, int group, const std::string& l, const std::string& s) {
    const int known = TypeFromInternal(key);
    if (known != kEnd || key.empty()) {
      const bool same = known != kEnd && kinds.at(known).first == group && EqualsNoCase(l, LongOf(key)) &&
                        EqualsNoCase(s, ShortOf(key));
      return same ? known : kEnd;
    }
    int kind = -1;
    while (kinds.count(kind) != 0) --kind;
    kinds.emplace(kind, std::make_pair(group, key));
    AddTranslation(key, l, s);
    return kind;
  }
};

class IndexPropertyTest : public ModuleTest {
 protected:
  void SetUp() override {
    // The model starts as the module does: catalogue, sentinel, samples.
    for (int kind = -2; kind <= lexo::tables::kLastType; ++kind) {
      const std::string name = data.GetInternalName(kind);
      if (name.empty()) continue;
      model.kinds.emplace(kind, std::make_pair(data.GetGroup(kind), name));
      const lexo::CNameTriple* triple = registry.Find(name);
      ASSERT_NE(triple, nullptr) << name;
      model.registry.emplace(name, Names{triple->longName, triple->shortName});
      pool.push_back(name);
      pool.push_back(triple->longName);
      pool.push_back(triple->shortName);
    }
    model.kinds.emplace(kEnd, std::make_pair(0, std::string()));
    ASSERT_EQ(model.kinds.size(), data.GetCount());
    ASSERT_EQ(model.registry.size(), registry.GetCount());
    for (const char* name :
         {"",      "Lat",   "lat",    "LAT",          "VitFond", "vitfond", "Température", "TEMPÉRATURE",
          "ΣΟΦΟΣ", "σοφος", "σοφοσ",  "\xe2\x84\xaa", "k",       "K",       "a\xff",       "A\xff",
          "\xc3",  "---",   "Shared", "shared",       "SHARED",  "x",       "X",           " x"}) {
      pool.push_back(name);
    }
    // Keys longer than a key buffer on the stack holds, and than a chunk of
    // the key store takes: differing in case, or only in their last letter.
    std::string longGreek;
    for (int i = 0; i < 90; ++i) longGreek += "Σοφός ";
    for (const std::string& name : {longGreek, ToUpper(longGreek), longGreek + "α", longGreek + "β",
                                    std::string(300, 'e') + "\xc3\xa9", std::string(300, 'E') + "\xc3\x89"}) {
      pool.push_back(name);
    }
  }

  // A name from the pool, sometimes in another letter case.
  std::string Pick() {
    std::string name = pool[rng() % pool.size()];
    switch (rng() % 4) {
      case 0:
        return ToUpper(name);
      case 1:
        return name + std::to_string(rng() % 3);  // a near miss, or a new name
      default:
        return name;
    }
  }

  void ExpectLookupsMatch(const std::string& name) {
    SCOPED_TRACE("name \"" + name + "\"");
    ASSERT_EQ(data.GetTypeFromInternalName(name), model.TypeFromInternal(name));
    ASSERT_EQ(data.GetTypeFromLongName(name), model.TypeFromLong(name));
    ASSERT_EQ(data.GetTypeFromShortName(name), model.TypeFromShort(name));
    ASSERT_EQ(data.GetTypeFromAnyName(name), model.TypeFromAny(name));
    ASSERT_EQ(registry.GetInternalNameFromLongName(name), model.InternalFrom(&Names::longName, name));
    ASSERT_EQ(registry.GetInternalNameFromShortName(name), model.InternalFrom(&Names::shortName, name));
    ASSERT_EQ(registry.GetInternalNameFromName(name), model.InternalFromName(name));
    ASSERT_EQ(registry.GetLongNameFromInternalName(name, true),
              model.registry.count(name) != 0 ? ToUpper(model.LongOf(name)) : name);
    ASSERT_EQ(registry.GetShortNameFromInternalName(name), model.ShortOf(name));
  }

  void ExpectKindsMatch() {
    for (const auto& [kind, entry] : model.kinds) {
      ASSERT_EQ(data.GetGroup(kind), entry.first) << kind;
      ASSERT_EQ(data.GetInternalName(kind), entry.second) << kind;
      const bool named = model.registry.count(entry.second) != 0;
      ASSERT_EQ(data.GetLongName(kind, false), named || kind != kEnd ? model.LongOf(entry.second) : "") << kind;
      ASSERT_EQ(data.GetLongName(kind, true), named || kind != kEnd ? ToUpper(model.LongOf(entry.second)) : "") << kind;
      ASSERT_EQ(data.GetShortName(kind), named || kind != kEnd ? model.ShortOf(entry.second) : "") << kind;
    }
    const int lowest = model.kinds.begin()->first;
    for (int kind : {lowest - 1, 0, 38, 145, kEnd - 1, kEnd + 1, INT_MIN, INT_MAX}) {
      ASSERT_EQ(data.GetGroup(kind), 0) << kind;
      ASSERT_EQ(data.GetInternalName(kind), "") << kind;
    }
  }

  Model model;
  std::vector<std::string> pool;
  std::mt19937 rng;
};

TEST_F(IndexPropertyTest, RandomRegistrationsAnswerAsScans) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    rng.seed(seed);
    for (int step = 0; step < 150; ++step) {
      const std::string key = Pick(), l = Pick(), s = Pick();
      if (rng() % 2 == 0) {
        static const int kGroups[] = {7, 9, 25, 29};
        const int group = kGroups[rng() % 4];
        ASSERT_EQ(data.RegisterDataType(key, group, l, s), model.Register(key, group, l, s))
            << key << " / " << l << " / " << s;
      } else {
        ASSERT_EQ(registry.AddTranslation(key, l, s), model.AddTranslation(key, l, s)) << key;
      }
      pool.push_back(rng() % 2 == 0 ? key : l);  // later names collide with this one
      ASSERT_EQ(data.GetCount(), model.kinds.size());
      ASSERT_EQ(registry.GetCount(), model.registry.size());
      for (int q = 0; q < 8; ++q) ExpectLookupsMatch(Pick());
      for (const std::string& name : {key, l, s, ToUpper(l)}) ExpectLookupsMatch(name);
    }
    ExpectKindsMatch();
    // The registry's empty key, once registered, names the sentinel.
    if (model.registry.count("") == 0) {
      ASSERT_TRUE(registry.AddTranslation("", "Blank long", "Blank"));
      model.AddTranslation("", "Blank long", "Blank");
    }
    ExpectKindsMatch();
    ExpectLookupsMatch("blank LONG");
  }
}

// Units and north references: fixed tables, every name and its variants.
TEST_F(IndexPropertyTest, UnitAndNorthLookupsAnswerAsScans) {
  std::vector<std::string> names = pool;
  for (int unit = 0; unit <= 56; ++unit) {
    for (const std::string& name : {module.m_units.GetUnitInternalName(unit), module.m_units.GetUnitLongName(unit),
                                    module.m_units.GetUnitShortName(unit)}) {
      names.push_back(name);
      names.push_back(ToUpper(name));
    }
  }
  for (int ref = 1; ref <= 2; ++ref) {
    names.push_back(module.m_north.GetGeoMagInternalName(ref));
    names.push_back(ToUpper(module.m_north.GetGeoMagLongName(ref)));
    names.push_back(module.m_north.GetGeoMagShortName(ref));
  }
  const auto scan = [](auto get, int first, int last, const std::string& name, bool exact) {
    for (int id = first; id <= last; ++id) {
      if (get(id, 0).empty() && get(id, -1).empty()) continue;  // no entry
      for (int which : exact ? std::vector<int>{0, 1, 2} : std::vector<int>{}) {
        if (get(id, which) == name) return id;
      }
      if (!exact && EqualsNoCase(get(id, 3), name)) return id;
    }
    return -1;
  };
  const lexo::units::CUnitManager& units = module.m_units;
  const lexo::north::CNorthManager& north = module.m_north;
  for (int field = 0; field < 3; ++field) {
    // get(id, which): 0..2 the internal, long, short name; 3 the chosen one;
    // -1 the internal name (which every entry has).
    const auto unitName = [&](int id, int which) {
      const int w = which == 3 ? field : which < 0 ? 0 : which;
      return w == 0 ? units.GetUnitInternalName(id) : w == 1 ? units.GetUnitLongName(id) : units.GetUnitShortName(id);
    };
    const auto northName = [&](int id, int which) {
      const int w = which == 3 ? field : which < 0 ? 0 : which;
      return w == 0   ? north.GetGeoMagInternalName(id)
             : w == 1 ? north.GetGeoMagLongName(id)
                      : north.GetGeoMagShortName(id);
    };
    for (const std::string& name : names) {
      SCOPED_TRACE("field " + std::to_string(field) + ", name \"" + name + "\"");
      const int unit = field == 0   ? units.GetUnitFromInternalName(name)
                       : field == 1 ? units.GetUnitFromLongName(name)
                                    : units.GetUnitFromShortName(name);
      ASSERT_EQ(unit, scan(unitName, 0, 56, name, false));
      ASSERT_EQ(units.GetUnitFromAnyName(name), scan(unitName, 0, 56, name, true));
      const int ref = field == 0   ? north.GetGeoMagFromInternalName(name)
                      : field == 1 ? north.GetGeoMagFromLongName(name)
                                   : north.GetGeoMagFromShortName(name);
      ASSERT_EQ(ref, scan(northName, 0, 3, name, false));
      ASSERT_EQ(north.GetGeoMagFromAnyName(name), scan(northName, 0, 3, name, true));
    }
  }
}

}  // namespace

// Growth moves every entry within the table's own block: after each
// doubling, small and large (past the block size the C heap grows in place),
// every name added so far answers its value (of a name and its case
// variant, the preferred one where case is ignored), and names never added
// miss.
TEST(NameIndexGrowth, EveryNameAnswersAcrossEachDoubling) {
  struct Case {
    lexo::NameMatch match;
    size_t reserved;  // names room is made for first, in one step
  };
  for (const Case& c :
       {Case{lexo::NameMatch::kExact, 0}, Case{lexo::NameMatch::kNoCase, 0}, Case{lexo::NameMatch::kNoCase, 70000}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.match)) + " reserved " + std::to_string(c.reserved));
    lexo::CNameIndex<int> index(c.match);
    index.Reserve(c.reserved);
    std::vector<std::string> names;  // the index keeps views of them: never moved
    names.reserve(2 * 150000);
    std::mt19937 random(7);
    const auto check = [&](size_t count) {
      const bool noCase = c.match == lexo::NameMatch::kNoCase;
      for (size_t i = 0; i < count; ++i) {
        const int value = static_cast<int>(i), variant = -value - 1;
        const int* found = index.Find(names[2 * i]);
        ASSERT_NE(found, nullptr) << names[2 * i];
        ASSERT_EQ(*found, noCase ? variant : value) << names[2 * i];
        found = index.Find(names[2 * i + 1]);
        ASSERT_NE(found, nullptr) << names[2 * i + 1];
        ASSERT_EQ(*found, variant) << names[2 * i + 1];
      }
      for (int k = 0; k < 50; ++k) ASSERT_EQ(index.Find("absent " + std::to_string(random())), nullptr);
    };
    size_t nextCheck = 8;
    for (size_t i = 0; i < 150000; ++i) {
      // Every other name outside ASCII, so that the index also keeps
      // spellings, which must find their keys again after each move.
      names.push_back((i % 2 == 0 ? "Name " : "\xce\x8c\xce\xbd\xce\xbf\xce\xbc\xce\xb1 ") + std::to_string(random()) +
                      "/" + std::to_string(i));
      names.push_back(ToUpper(names.back()));
      index.Insert(names[2 * i], static_cast<int>(i));
      // The upper-case variant comes later with a lower value, preferred
      // where case is ignored.
      index.Insert(names[2 * i + 1], -static_cast<int>(i) - 1);
      if (i + 1 == nextCheck) {
        check(i + 1);
        nextCheck *= 2;
      }
    }
    check(150000);
  }
}
