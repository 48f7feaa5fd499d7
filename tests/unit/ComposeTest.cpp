// Runs next to the test pack (tests/fixtures/Fixture.rc).

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/PackIdentifiers.h"
#include "frame/ResourceStrings.h"
#include "platform/Platform.h"

namespace {

using lexo::ComposeString;

TEST(ResourceStringsTest, ReadsByIdentifier) {
  lexo::CResourceStrings source;
  ASSERT_TRUE(source.IsOpen());
  EXPECT_EQ(source.GetString(20003), "Long 20003");
  EXPECT_EQ(source.GetString(10050), "");  // not in the pack
  EXPECT_EQ(source.GetString(20050), "");  // empty in the pack
  EXPECT_EQ(source.GetString(0), "");
  const std::string cut = source.GetString(20094);
  EXPECT_EQ(cut.size(), 299u);
  EXPECT_EQ(cut.substr(0, 12), "abcdefghijab");
}

TEST(ResourceStringsTest, PackIdentifiersAreTheOnesTheLoadReads) {
  const std::vector<unsigned> ids = lexo::PackIdentifiers();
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

TEST(ResourceStringsTest, MissingModuleReportsOnceAndReadsEmpty) {
  testing::internal::CaptureStderr();
  lexo::CResourceStrings source(lexo::platform::HostExecutableFolder() + "no-such-pack.dll");
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(source.IsOpen());
  EXPECT_EQ(report, "Error: Cannot load ResourceDLL.DLL\n");
  EXPECT_EQ(source.GetString(20003), "");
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
  for (const Case& c : cases) EXPECT_EQ(ComposeString(c.ids), c.text);
}

TEST(ComposeStringTest, OpensItsOwnSourceEachCall) {
  testing::internal::CaptureStderr();
  ComposeString({9006});
  ComposeString({});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the pack is there: no report
}

}  // namespace
