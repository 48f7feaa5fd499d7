/*
 * Checks the dictionary of data kinds as start-up leaves it, then as a host extends it. Positive
 * numbers are catalogue kinds, -1 and -2 are the built-in samples, and host registrations count
 * down from -3. Internal names match exactly, while long and short names match ignoring case,
 * through registry entries that lead back to a kind. Several tests expect -3 for their first
 * registration, so each must start from freshly loaded tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tables/Numbering.h"
#include "unit/ModuleFixture.h"

namespace {

// Doubles as the number of the sentinel entry and as the answer for a failed lookup or a refused
// registration.
constexpr int kEnd = lexo::tables::kDataTypeEnd;

TEST_F(ModuleTest, StartUpLoadsCatalogueSentinelAndSamples) {
  // 140 catalogue kinds, the sentinel and two samples make 143; the registry holds one fewer
  // because the sentinel has no entry there.
  EXPECT_EQ(data.GetCount(), 143u);
  EXPECT_EQ(registry.GetCount(), 142u);
  EXPECT_EQ(registry.Find(""), nullptr);  // the sentinel is not registered
  EXPECT_EQ(data.GetInternalName(3), "VitFond");
  EXPECT_EQ(data.GetInternalName(144), "Salinite");
  EXPECT_EQ(data.GetGroup(kEnd), 0);
  EXPECT_EQ(data.GetInternalName(kEnd), "");
  EXPECT_EQ(data.GetLongName(kEnd, true), "");
  EXPECT_EQ(data.GetTypeFromInternalName("BrizelDataTestor3000++"), -1);
  EXPECT_EQ(data.GetTypeFromInternalName("Tumo Testor"), -2);
  EXPECT_EQ(data.GetGroup(-1), 9);
  EXPECT_EQ(data.GetGroup(-2), 15);
  EXPECT_EQ(data.GetShortName(-2), "TumoShow");
  EXPECT_EQ(data.GetLongName(-1, true), "VONDREL ICH AN EXCHELLENT CHOFTWARE! ");
  EXPECT_EQ(data.GetTypeFromLongName("tumo est maaaaaaaaaaaaagique !"), -2);
}

// Groups 20 and 23 have no row because no catalogue kind belongs to them.
TEST_F(ModuleTest, EveryCatalogueKindHasItsGroup) {
  const std::map<int, std::vector<int>> byGroup = {
      {1, {1}},
      {2, {2}},
      {3, {3, 5, 9, 11, 23, 42, 43, 44, 72, 80, 124}},
      {4, {4, 6, 18, 24, 45, 64, 71, 76, 77, 78, 79, 82, 112, 125}},
      {5, {7, 8, 40, 41, 52, 54, 55, 65, 127}},
      {6, {22, 81, 85, 88, 97, 99, 131}},
      {7, {29, 30, 31, 32, 51, 53, 56, 63, 83, 84, 95, 96, 104, 105, 106, 107}},
      {8, {13, 14, 15}},
      {9, {16}},
      {10, {19, 26, 27}},
      {11, {46, 61, 75, 103, 108}},
      {12, {59, 66, 91, 92}},
      {13, {87, 89, 98, 132}},
      {14, {21, 25, 33, 34, 35, 36, 57, 68, 69, 70, 143}},
      {15, {37, 60, 67, 111, 120, 126, 136, 139, 141}},
      {16, {90}},
      {17, {93, 94, 113, 115, 116, 117, 118, 119, 122, 140}},
      {18, {10, 12, 20, 50}},
      {19, {100, 114}},
      {21, {28, 73}},
      {22, {128}},
      {24, {129}},
      {25, {39, 58, 62, 109, 110, 121, 123, 130, 137, 138, 142}},
      {26, {17, 74, 101, 102}},
      {27, {133}},
      {28, {134}},
      {29, {135}},
      {30, {86}},
      {31, {144}},
  };
  size_t kinds = 0;
  for (const auto& [group, members] : byGroup) {
    for (int kind : members) {
      EXPECT_EQ(data.GetGroup(kind), group) << kind;
      ++kinds;
    }
  }
  // Guards the expected table itself: kinds run from 1 to 144 with 38, 47, 48 and 49 unused, which
  // leaves 140, so a kind dropped from the list is noticed.
  EXPECT_EQ(kinds, 140u);
  // The gaps, the numbers just outside the catalogue and host numbers not yet given out all answer
  // with group 0 and empty names, as the sentinel does.
  for (int kind : {0, 38, 47, 48, 49, 145, -3, -7}) {
    EXPECT_EQ(data.GetGroup(kind), 0) << kind;
    EXPECT_EQ(data.GetInternalName(kind), "") << kind;
    EXPECT_EQ(data.GetLongName(kind, false), "") << kind;
    EXPECT_EQ(data.GetShortName(kind), "") << kind;
  }
}

// A long name is read at 20000 plus the kind and a short name at 10000 plus the kind, except for
// kinds 104 to 107, where 104 trades with 106 and 105 with 107.
TEST_F(ModuleTest, NamesComeFromTheirIdentifiers) {
  EXPECT_EQ(data.GetLongName(1, false), "Long 20001");
  EXPECT_EQ(data.GetShortName(1), "Short 10001");
  // The GPS offsets read exchanged identifiers.
  EXPECT_EQ(data.GetLongName(104, false), "Long 20106");
  EXPECT_EQ(data.GetShortName(105), "Short 10107");
  EXPECT_EQ(data.GetLongName(106, false), "Long 20104");
  EXPECT_EQ(data.GetShortName(107), "Short 10105");
  // The flag asks for upper case, which has to cover accented letters too: é becomes É.
  EXPECT_EQ(data.GetLongName(13, true), "TEMPÉRATURE DU FOND");
  EXPECT_EQ(data.GetShortName(88), "SHARED");  // short names never change case
  EXPECT_EQ(data.GetShortName(50), "");        // missing in the pack
  EXPECT_EQ(data.GetLongName(50, true), "");   // empty in the pack
  EXPECT_EQ(data.GetLongName(94, false).size(), 299u);
}

TEST_F(ModuleTest, ReverseLookups) {
  EXPECT_EQ(data.GetTypeFromInternalName("VitFond"), 3);
  EXPECT_EQ(data.GetTypeFromInternalName("vitfond"), kEnd);
  EXPECT_EQ(data.GetTypeFromInternalName(""), kEnd);
  EXPECT_EQ(data.GetTypeFromLongName("LONG 20003"), 3);
  EXPECT_EQ(data.GetTypeFromShortName("short 10003"), 3);
  // Each lookup searches its own sort of name, so a short name is not found as a long one.
  EXPECT_EQ(data.GetTypeFromLongName("Short 10003"), kEnd);
  EXPECT_EQ(data.GetTypeFromLongName("température DU FOND"), 13);
  // Kinds 2 ("Lon") and 88 ("Distance") share a short name: the registry's
  // key order decides.
  EXPECT_EQ(data.GetTypeFromShortName("shared"), 88);
  EXPECT_EQ(data.GetTypeFromAnyName("Short 10004"), 4);
  EXPECT_EQ(data.GetTypeFromAnyName("nothing"), kEnd);
  // Kind 50's long name is empty in the pack, so the empty name finds it.
  EXPECT_EQ(data.GetTypeFromLongName(""), 50);

  // An internal name wins over another kind's long name.
  const int host = data.RegisterDataType("HostKind", 1, "VitFond", "hk");
  EXPECT_EQ(data.GetTypeFromAnyName("VitFond"), 3);
  // The internal name differs in case and so does not match; the search goes on to long names,
  // which ignore case, and finds the host's.
  EXPECT_EQ(data.GetTypeFromAnyName("vitfond"), host);
}

// Registering a known internal name again returns its existing number if the group is equal and
// both names match ignoring case; a difference in any of them is refused with kEnd.
TEST_F(ModuleTest, RegisterDataType) {
  EXPECT_EQ(data.RegisterDataType("Cap", 4, "Heading of the host", "HH"), -3);
  EXPECT_EQ(data.RegisterDataType("Cap2", 4, "Second", "S2"), -4);
  EXPECT_EQ(data.RegisterDataType("Cap", 4, "HEADING OF THE HOST", "hh"), -3);    // identical repeat
  EXPECT_EQ(data.RegisterDataType("Cap", 5, "Heading of the host", "HH"), kEnd);  // other group
  EXPECT_EQ(data.RegisterDataType("Cap", 4, "Other", "HH"), kEnd);                // other names
  // Neither the repeat in capitals nor the refused calls replaced the text given first.
  EXPECT_EQ(data.GetLongName(-3, false), "Heading of the host");
  // The same rule holds for catalogue kinds: a matching repeat returns 1 and adds nothing.
  EXPECT_EQ(data.RegisterDataType("Lat", 1, "long 20001", "SHORT 10001"), 1);
  EXPECT_EQ(data.RegisterDataType("Lat", 2, "Long 20001", "Short 10001"), kEnd);
  // 143 at start-up plus the two new kinds.
  EXPECT_EQ(data.GetCount(), 145u);

  // These values equal the sentinel's own, and kEnd is also its number, so the unchanged count
  // below is what shows that nothing was added.
  EXPECT_EQ(data.RegisterDataType("", 0, "", ""), kEnd);
  EXPECT_EQ(data.RegisterDataType("", 3, "x", "y"), kEnd);
  EXPECT_EQ(registry.Find(""), nullptr);
  EXPECT_EQ(data.GetCount(), 145u);

  // The registry already holds names under "Pre": the new kind answers with them.
  registry.AddTranslation("Pre", "Registered first", "RF");
  const int pre = data.RegisterDataType("Pre", 3, "Given later", "GL");
  // The refused calls used up no numbers, so -5 follows -4.
  EXPECT_EQ(pre, -5);
  EXPECT_EQ(data.GetLongName(pre, false), "Registered first");

  // A walk never sees host kinds.
  for (int kind = lexo::tables::kFirstType; kind != kEnd; lexo::tables::GetNextType(kind)) EXPECT_GT(kind, 0);
}

TEST_F(ModuleTest, HostKindInOtherCaseDoesNotCaptureCatalogueNames) {
  const int host = data.RegisterDataType("lat", 5, "Host latitude", "HL");
  EXPECT_EQ(host, -3);
  // The registry entry "Lat" must lead to the kind of exactly that name first; matching ignoring
  // case at once could return the host's "lat".
  EXPECT_EQ(data.GetTypeFromLongName("Long 20001"), 1);
  EXPECT_EQ(data.GetTypeFromShortName("short 10001"), 1);
  EXPECT_EQ(data.GetTypeFromLongName("host latitude"), host);
  // A registry name without a kind of that exact internal name falls back
  // to the kind whose internal name matches ignoring case.
  registry.AddTranslation("PROF", "Deep", "dp");
  EXPECT_EQ(data.GetTypeFromLongName("deep"), 8);
}

TEST_F(ModuleTest, ConsistencyPassChangesNothingAfterStartUp) {
  // Repeated so that a pass which adds entries would show in the counts below.
  for (int i = 0; i < 3; ++i) data.CheckConsistency();
  EXPECT_TRUE(labels.CheckEnumInfos());
  EXPECT_EQ(data.GetCount(), 143u);
  EXPECT_EQ(registry.GetCount(), 142u);
  // Still the first host number, so the passes took none.
  EXPECT_EQ(data.RegisterDataType("First", 1, "f", "f"), -3);
}

}  // namespace
