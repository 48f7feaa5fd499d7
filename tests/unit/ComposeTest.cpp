// Runs next to the test pack (tests/fixtures/Fixture.rc).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Compose.h"
#include "core/StringSource.h"
#include "lexo/c.h"
#include "os/Platform.h"
#include "tables/PackSchema.h"

namespace {

using lexo::ComposeString;
using lexo::FilePackEnv;
using lexo::MemoryPackEnv;

TEST(StringSourceTest, ReadsByIdentifier) {
  FilePackEnv env;
  const std::unique_ptr<lexo::StringSource> source = env.OpenSource();
  EXPECT_EQ(source->GetString(20003), "Long 20003");
  EXPECT_EQ(source->GetString(10050), "");  // not in the pack
  EXPECT_EQ(source->GetString(20050), "");  // empty in the pack
  EXPECT_EQ(source->GetString(0), "");
  const std::string cut = source->GetString(20094);
  EXPECT_EQ(cut.size(), 299u);
  EXPECT_EQ(cut.substr(0, 12), "abcdefghijab");
}

TEST(StringSourceTest, MissingPackReportsOncePerOpeningAndReadsEmpty) {
  FilePackEnv env(lexo::platform::HostExecutableFolder() + "no-such-pack.dll");
  testing::internal::CaptureStderr();
  const std::unique_ptr<lexo::StringSource> first = env.OpenSource();
  const std::unique_ptr<lexo::StringSource> second = env.OpenSource();
  env.EndLoad();
  const std::unique_ptr<lexo::StringSource> later = env.OpenSource();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(report,
            "Error: Cannot load ResourceDLL.DLL\n"
            "Error: Cannot load ResourceDLL.DLL\n"
            "Error: Cannot load ResourceDLL.DLL\n");
  EXPECT_EQ(first->GetString(20003), "");
  EXPECT_EQ(later->GetString(20003), "");
}

TEST(StringSourceTest, TheLoadSharesOneOpeningAndSourcesOutliveIt) {
  FilePackEnv env;
  std::unique_ptr<lexo::StringSource> kept = env.OpenSource();
  EXPECT_EQ(env.OpenSource()->GetString(20003), "Long 20003");
  env.EndLoad();
  EXPECT_EQ(kept->GetString(20003), "Long 20003");  // read directly once the load is over
  EXPECT_EQ(env.OpenSource()->GetString(20094).size(), 299u);
}

// The load's first successful opening is what the library says it read;
// openings after the load change nothing there.
TEST(StringSourceTest, RecordsThePackTheLoadRead) {
  FilePackEnv env;
  EXPECT_FALSE(env.LoadedPack().read);
  EXPECT_EQ(env.OpenSource()->GetString(20003), "Long 20003");
  env.EndLoad();
  const lexo::PackRecord pack = env.LoadedPack();
  EXPECT_TRUE(pack.read);
  EXPECT_EQ(pack.path, lexo::platform::PackFolder() + lexo::kResourceModuleName);
  EXPECT_EQ(pack.language, "en");  // the test pack declares no language: the resource compiler's default

  FilePackEnv missing(lexo::platform::HostExecutableFolder() + "no-such-pack.dll");
  testing::internal::CaptureStderr();
  missing.OpenSource();
  missing.EndLoad();
  FilePackEnv later;
  later.EndLoad();
  later.OpenSource();
  testing::internal::GetCapturedStderr();
  // A load that opened the module but got none of its texts from it.
  FilePackEnv textless;
  EXPECT_EQ(textless.OpenSource()->GetString(1), "");
  textless.EndLoad();
  for (const FilePackEnv* none : {&missing, &later, &textless}) {
    EXPECT_FALSE(none->LoadedPack().read);
    EXPECT_EQ(none->LoadedPack().path, "");
    EXPECT_EQ(none->LoadedPack().language, "");
  }
  EXPECT_FALSE(MemoryPackEnv().LoadedPack().read);
}

// The names the C interface publishes are the ones the library uses.
TEST(StringSourceTest, PublishedPackNames) {
  EXPECT_STREQ(LEXO_PACK_DIR_VARIABLE, lexo::platform::kPackFolderVariable);
  EXPECT_STREQ(LEXO_PACK_FILE_NAME, lexo::kResourceModuleName);
}

TEST(StringSourceTest, MemoryEnvCountsOpenings) {
  MemoryPackEnv env({{1, "one"}, {2, "%1 two"}});
  EXPECT_EQ(ComposeString(env, {2, 1}), "one two");
  env.Set(1, "uno");
  EXPECT_EQ(env.OpenSource()->GetString(1), "uno");
  EXPECT_EQ(env.OpenSource()->GetString(3), "");
  EXPECT_EQ(env.Openings(), 3);
}

TEST(PackSchemaTest, PackIdentifiersAreTheOnesTheLoadReads) {
  const std::vector<unsigned> ids = lexo::tables::PackIdentifiers();
  // 140 kinds and 50 named units, two names each; 17 groups; 4 north texts;
  // 193 label pieces of the tables and the 4 two-state pieces.
  EXPECT_EQ(ids.size(), 594u);
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  for (unsigned id : {198u, 199u, 513u, 531u, 522u, 4091u, 4095u, 10104u, 20107u, 21000u, 38017u, 39002u, 39012u}) {
    EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
  }
  EXPECT_FALSE(std::binary_search(ids.begin(), ids.end(), 38018u));
}

TEST(PackSchemaTest, EveryReadSaysWhatItNames) {
  using lexo::tables::Dictionary;
  using lexo::tables::PackRead;
  using lexo::tables::Role;
  std::map<unsigned, std::vector<PackRead>> reads;
  lexo::tables::ForEachPackRead([&](const PackRead& read) { reads[read.id].push_back(read); });
  const auto has = [&](unsigned id, Dictionary dictionary, int entry, Role role, int code) {
    for (const PackRead& r : reads[id]) {
      if (r.dictionary == dictionary && r.entry == entry && r.role == role && r.code == code) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(20003, Dictionary::kData, 3, Role::kLongName, 0));
  EXPECT_TRUE(has(10106, Dictionary::kData, 104, Role::kShortName, 0));  // exchanged identifiers
  EXPECT_TRUE(has(21014, Dictionary::kUnits, 10, Role::kShortName, 0));
  EXPECT_TRUE(has(22014, Dictionary::kUnits, 10, Role::kLongName, 0));
  EXPECT_TRUE(has(38003, Dictionary::kUnitGroups, 10003, Role::kGroupName, 0));
  EXPECT_TRUE(has(39012, Dictionary::kNorth, 2, Role::kLongName, 0));
  EXPECT_TRUE(has(831, Dictionary::kLabels, 109, Role::kLongLabelPiece, 21));
  EXPECT_TRUE(has(531, Dictionary::kLabels, 109, Role::kShortLabelPiece, 84));
  // A shared piece names every code that reads it.
  std::set<int> kinds;
  for (const PackRead& r : reads[198]) kinds.insert(r.entry);
  for (int kind : {110, 123, 142}) EXPECT_EQ(kinds.count(kind), 1u) << kind;
  // The two-state pieces, once per kind of group 29.
  ASSERT_FALSE(reads[4092].empty());
  for (const PackRead& r : reads[4092]) {
    EXPECT_EQ(r.role, Role::kShortLabelPiece);
    EXPECT_EQ(r.code, 0);
  }
}

TEST(ComposeStringTest, JoinsPieces) {
  struct Case {
    std::initializer_list<unsigned> ids;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{9001}, "lead"},                           // leading space removed
      {{9002}, "trail  "},                        // trailing space of the last piece stays
      {{9002, 9001}, "trail lead"},               // one space between
      {{9005, 9006}, "second"},                   // empty first piece: no space
      {{9006, 9005}, "second "},                  // empty last piece still joined by a space
      {{9003, 9006}, "has second and second"},    // every %1 filled
      {{9004, 9006, 9007}, "third then second"},  // %1 first, then %2
      {{9004, 9006}, "%2 then second"},           // an unfilled placeholder stays
      {{10050, 9006}, "second"},                  // a missing piece reads as empty
      {{513, 531, 522}, "WIG cat A"},
  };
  FilePackEnv env;
  env.EndLoad();
  for (const Case& c : cases) EXPECT_EQ(ComposeString(env, c.ids), c.text);
}

TEST(ComposeStringTest, OpensItsOwnSourceEachCall) {
  FilePackEnv env;
  env.EndLoad();
  testing::internal::CaptureStderr();
  ComposeString(env, {9006});
  ComposeString(env, {});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the pack is there: no report
}

// The parts a label is composed of, each with the pieces it holds; joined by
// one space they are the composed text.
TEST(ComposePartsTest, PartsWithTheirPieces) {
  MemoryPackEnv env({{1, "Category %1"}, {2, "A"}, {3, "Hazard"}, {4, "%1 and %2"}, {5, "  "}});
  struct Case {
    std::vector<unsigned> ids;
    std::vector<std::pair<std::string, std::vector<unsigned>>> parts;
  };
  const Case cases[] = {
      {{1, 2, 3}, {{"Category A", {1, 2}}, {"Hazard", {3}}}},
      {{4, 2, 3}, {{"A and Hazard", {4, 2, 3}}}},
      {{3, 5}, {{"Hazard", {3}}, {"", {5}}}},  // an empty last piece: the text ends in a space
      {{5, 3}, {{"Hazard", {3}}}},
      {{}, {}},
  };
  const std::unique_ptr<lexo::StringSource> source = env.OpenSource();
  for (const Case& c : cases) {
    const std::vector<lexo::ComposedPart> parts = lexo::ComposeParts(*source, c.ids.data(), c.ids.size());
    ASSERT_EQ(parts.size(), c.parts.size());
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].text, c.parts[i].first);
      EXPECT_EQ(parts[i].ids, c.parts[i].second);
      joined += (i == 0 ? "" : " ") + parts[i].text;
    }
    EXPECT_EQ(lexo::ComposeString(*source, c.ids.data(), c.ids.size()), joined);
  }
}

}  // namespace
