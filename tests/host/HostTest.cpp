// Host-level tests: load the built library as a host does (dlopen or
// LoadLibrary, then GetLexoAPI) and use it only through the public header.
// Built three times: next to the test pack (tests/fixtures/Fixture.rc), in a
// folder without any, and next to a file that is not a module (on Windows
// also next to the test pack in a folder the ANSI code page cannot name). The
// same source runs on Linux and on Windows (HostLoader.h).

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "HostSupport.h"
#include "lexo/Lexo.h"

namespace {

// Checks the library's answers through its public interfaces, after the environment registered
// here has loaded it once before the first test. Api() and the accessors of HostSupport.h lead to
// that one shared instance, so a kind or translation registered by one test is still there for
// those that follow, and the order of the tests matters. The Frame tests are compiled into each
// build. LEXO_TEST_WITH_PACK then chooses between the tests that expect the fixture's texts and
// those that expect empty names and one error report for each failed opening.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new host::LoadBeforeAllTests);

using host::Data;
using host::North;
using host::Registry;
using host::Units;

_Lexo::XLexoAPI* Api() { return host::g_library.api; }

// The array starts with 12345 so that a GetEnumValues that appended instead of replacing would
// show: kind 142 must give exactly 0, 1, 4, 2, 3, in that order.
std::vector<int> EnumValues(int kind) {
  CArray<int, int> values;
  values.Add(12345);
  Data().GetEnumValues(kind, values);
  std::vector<int> out;
  for (int i = 0; i < values.GetSize(); ++i) out.push_back(values[i]);
  return out;
}

// Must stay the first test to register anything: the host's first kind is -3.
TEST(Frame, FirstHostKindIsMinusThree) {
  ASSERT_NE(Api(), nullptr);
  // Host kinds count downwards, and -1 and -2 already belong to the two sample kinds looked up
  // further below. Each new registration takes the next lower number, so an earlier one anywhere
  // would shift both answers.
  EXPECT_EQ(Data().RegisterDataType("HostFirst", 1, "Host first", "HF"), -3);
  EXPECT_EQ(Data().RegisterDataType("HostSecond", 1, "Host second", "HS"), -4);
}

TEST(Frame, SamePointersEveryCall) {
  EXPECT_EQ(host::GetAPIFunction(host::g_library.handle)(), Api());
  EXPECT_EQ(Api()->GetUnitAPI(), Api()->GetUnitAPI());
  EXPECT_EQ(Api()->GetGeoMagAPI(), Api()->GetGeoMagAPI());
  EXPECT_EQ(Api()->GetDataAPI(), Api()->GetDataAPI());
  EXPECT_EQ(Api()->GetTranslateAPI(), Api()->GetTranslateAPI());
  // The two interfaces are unrelated types, so their addresses can only be compared as void
  // pointers.
  EXPECT_NE(static_cast<void*>(Api()->GetUnitAPI()), static_cast<void*>(Api()->GetDataAPI()));
}

TEST(Frame, InterfacesAreBareTablesOfOperations) {
  // A class with virtual functions and no data holds just the pointer to its table, so a data
  // member added to the interface would make it larger. A virtual destructor would add entries to
  // that table and change the layout a host was built against.
  EXPECT_EQ(sizeof(_Unit::XLexoUnitAPI), sizeof(void*));
  EXPECT_EQ(sizeof(_Donnees::XLexoDataAPI), sizeof(void*));
  EXPECT_FALSE(std::has_virtual_destructor<_Translate::XTranslateAPI>::value);
  EXPECT_FALSE(std::has_virtual_destructor<_Lexo::XLexoAPI>::value);
}

TEST(Frame, CatalogueAndInternalNamesAfterLoad) {
  int count = 0;
  // GetNextType moves kind forward through its reference argument, and the loop ends when it
  // reaches the value of GetEndType. The negative sample and host kinds are not part of this walk,
  // so the two registrations of the first test leave the count at 140.
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    EXPECT_FALSE(Data().GetInternalName(kind).IsEmpty()) << kind;
    EXPECT_EQ(Data().GetTypeFromInternalName(Data().GetInternalName(kind)), kind);
    ++count;
  }
  EXPECT_EQ(count, 140);
  EXPECT_EQ(Data().GetInternalName(1), "Lat");
  EXPECT_EQ(Data().GetTypeFromInternalName("BrizelDataTestor3000++"), -1);
  EXPECT_EQ(Data().GetTypeFromInternalName("Tumo Testor"), -2);
  EXPECT_EQ(Units().GetUnitInternalName(7), "DistMetre");
  EXPECT_EQ(North().GetGeoMagInternalName(1), "RefNordGeo");
  EXPECT_EQ(EnumValues(58).size(), 28u);
  EXPECT_EQ(EnumValues(142), (std::vector<int>{0, 1, 4, 2, 3}));
}

TEST(Frame, HostileNumbersGetDefinedAnswers) {
  // The negative numbers lie far below -1 to -4, which name real kinds by the time this test runs.
  for (int n : {INT_MIN, INT_MIN + 1, -1000, 0, INT_MAX}) {
    EXPECT_EQ(Data().GetGroup(n), 0);
    EXPECT_EQ(Data().GetShortName(n), "");
    EXPECT_EQ(Data().GetEnumLongName(n, n), "");
    EXPECT_EQ(Units().GetUnitLongName(n), "");
    EXPECT_EQ(Units().GetGroupName(n), "");
    EXPECT_TRUE(Units().GetGroupsOfUnit(n).empty());
    EXPECT_EQ(North().GetGeoMagLongName(n), "");
    EXPECT_EQ(Data().GetTypeFromSecondaryNumber(n), DataTypeEnd);
    // GetNextType writes to its argument, so it gets a copy. Either answer is accepted: 0 leads to
    // the first catalogue kind, while a number with nothing after it leads to DataTypeEnd.
    int walk = n;
    Data().GetNextType(walk);
    EXPECT_TRUE(walk == DataTypeEnd || (walk >= 1 && walk <= 144));
  }
  const CString huge(std::string(1 << 20, 'x'));
  EXPECT_EQ(Data().GetTypeFromAnyName(huge), DataTypeEnd);
  EXPECT_EQ(Units().GetUnitFromAnyName(huge), -1);
  EXPECT_EQ(Registry().GetInternalNameFromName(CString("\xff\xfe\x01")), "---");
  // An unregistered internal name comes back as it is. The flag that upper-cases a known long name
  // must not touch it, or a megabyte of "X" would come back here.
  EXPECT_EQ(Registry().GetLongNameFromInternalName(huge, true), huge);
}

#if LEXO_TEST_WITH_PACK

TEST(WithPack, LoadsWithoutAnyReport) { EXPECT_EQ(host::g_loadReport, ""); }

TEST(WithPack, SaysWhichPackItRead) {
  _Lexo::XLexoPackAPI& pack = *Api()->GetPackAPI();
  EXPECT_EQ(Api()->GetPackAPI(), &pack);
  EXPECT_TRUE(pack.IsPackLoaded());
  const std::string path = pack.GetPackPath().GetStdString();
  const std::string name = "ResourceDLL.dll";
  // The size must be strictly greater, so that the subtractions below cannot wrap and one
  // character is left in front of the 15 of the file name for the separator check.
  ASSERT_GT(path.size(), name.size());
  EXPECT_EQ(path.substr(path.size() - name.size()), name);
  EXPECT_TRUE(path[path.size() - name.size() - 1] == '/' || path[path.size() - name.size() - 1] == '\\') << path;
  EXPECT_EQ(pack.GetPackLanguage(), "en");
}

TEST(WithPack, DataKindNames) {
  // The number inside a text is not simply 20000 plus the kind: kind 3 has 20003, but kind 106 has
  // 20104 and kind 104 has 20106. Code that computed one from the other would fail on this pair.
  EXPECT_EQ(Data().GetLongName(3, false), "Long 20003");
  EXPECT_EQ(Data().GetShortName(3), "Short 10003");
  EXPECT_EQ(Data().GetLongName(106, false), "Long 20104");
  EXPECT_EQ(Data().GetLongName(13, true), host::Narrow("TEMPÉRATURE DU FOND"));
  EXPECT_EQ(Data().GetTypeFromLongName(host::Narrow("TEMPÉRATURE DU FOND")), 13);
  // Lookups by long or short name ignore case, so the lower-case spelling finds the same kind as
  // "Long 20003".
  EXPECT_EQ(Data().GetTypeFromLongName("long 20003"), 3);
  EXPECT_EQ(Data().GetTypeFromShortName("SHORT 10003"), 3);
  EXPECT_EQ(Data().GetTypeFromAnyName("Long 20106"), 104);
  EXPECT_EQ(Registry().GetLongNameFromInternalName("VitFond", true), "LONG 20003");
  EXPECT_EQ(Registry().GetInternalNameFromLongName("LONG 20003"), "VitFond");
  EXPECT_EQ(Registry().GetInternalNameFromName("short 10001"), "Lat");
}

TEST(WithPack, TranslationInterface) {
  EXPECT_TRUE(Registry().AddTranslation("HostWord", "Host long word", "HW"));
  EXPECT_EQ(Registry().GetLongNameFromInternalName("HostWord", false), "Host long word");
  EXPECT_EQ(Registry().GetShortNameFromInternalName("HostWord"), "HW");
  EXPECT_EQ(Registry().GetInternalNameFromLongName("host LONG word"), "HostWord");
  EXPECT_EQ(Registry().GetInternalNameFromShortName("hw"), "HostWord");
  EXPECT_EQ(Registry().GetInternalNameFromName("HW"), "HostWord");
  // The internal name is taken and the long name differs from the stored one, so the call is
  // refused. The two lines after it show the defaults for an unknown name: forwards the name
  // itself, backwards "---".
  EXPECT_FALSE(Registry().AddTranslation("HostWord", "Other", "HW"));
  EXPECT_EQ(Registry().GetLongNameFromInternalName("Unregistered", true), "Unregistered");
  EXPECT_EQ(Registry().GetInternalNameFromName("Unregistered"), "---");
}

TEST(WithPack, UnitInterface) {
  CUIntArray members;
  members.Add(99);
  Units().GetUnitsOfGroup(10002, members);
  ASSERT_EQ(members.GetSize(), 5);
  // The members come in the order of the group's own list, not sorted by unit number.
  const unsigned expected[] = {8, 9, 10, 7, 14};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(members[i], expected[i]);
  // An unknown group must also empty the array, which still holds the five members from the call
  // before.
  Units().GetUnitsOfGroup(12345, members);
  EXPECT_EQ(members.GetSize(), 0);
  EXPECT_EQ(Units().GetGroupsOfUnit(7), (std::list<int>{10002, 10003, 10004}));
  // Belonging to a group and being displayed in it are separate answers: unit 3 is a member of
  // 10001 but is not shown there.
  EXPECT_TRUE(Units().IsUnitInGroup(3, 10001));
  EXPECT_FALSE(Units().IsUnitDisplayedInGroup(3, 10001));
  EXPECT_EQ(Units().GetUnitShortName(1), "");
  EXPECT_EQ(Units().GetUnitInternalName(1), "PasDUnite");
  EXPECT_EQ(Units().GetGroupName(10001), "Group 38001");
  EXPECT_EQ(Units().GetUnitFromLongName("UNIT LONG 22011"), 7);
  // The spelling that GetUnitFromLongName has just accepted is not found here, so the two lookups
  // do not compare names the same way.
  EXPECT_EQ(Units().GetUnitFromAnyName("UNIT LONG 22011"), -1);
}

TEST(WithPack, NorthInterface) {
  EXPECT_EQ(North().GetGeoMagShortName(1), "T");
  EXPECT_EQ(North().GetGeoMagLongName(2), "Magnetic north");
  EXPECT_EQ(North().GetGeoMagFromInternalName("REFNORDMAG"), 2);
  EXPECT_EQ(North().GetGeoMagFromAnyName("REFNORDGEO"), -1);
}

TEST(WithPack, LabelInterface) {
  EXPECT_EQ(Data().GetEnumShortName(109, 21), "WIG cat A");
  EXPECT_EQ(Data().GetEnumLongName(62, 9), "");
  // A kind without labels answers 0, whatever the text. A kind with labels answers EnumValueNone
  // when none of them matches, as on the next line.
  EXPECT_EQ(Data().GetEnumValueFromShortName(1, "x"), 0);
  EXPECT_EQ(Data().GetEnumValueFromShortName(62, "x"), EnumValueNone);
  EXPECT_EQ(Data().GetEnumValueFromLongName(123, "Base"), 5);
  EXPECT_EQ(Data().GetEnumValueFromName(110, "n/d"), 9);

  const int kind = Data().RegisterDataType("HostStates", 25, "Host states", "HSt");
  CArray<int, int> values;
  CArray<CString, const CString&> longNames;
  CArray<CString, const CString&> shortNames;
  values.Add(2);
  longNames.Add("Two");
  shortNames.Add("2");
  EXPECT_TRUE(Data().SetEnumInfos(kind, values, longNames, shortNames));
  // Repeating the same labels is accepted, while a changed text is refused and leaves the first
  // one in place.
  EXPECT_TRUE(Data().SetEnumInfos(kind, values, longNames, shortNames));
  longNames.SetAt(0, "Deux");
  EXPECT_FALSE(Data().SetEnumInfos(kind, values, longNames, shortNames));
  EXPECT_EQ(Data().GetEnumLongName(kind, 2), "Two");
  shortNames.Add("extra");
  EXPECT_FALSE(Data().SetEnumInfos(kind, values, longNames, shortNames));
}

TEST(WithPack, ConsistencySlotChangesNothing) {
  const CString before = Data().GetLongName(-1, false);
  Data().CheckConsistency();
  Data().CheckConsistency();
  EXPECT_EQ(Data().GetLongName(-1, false), before);
  EXPECT_EQ(Data().GetTypeFromInternalName("Tumo Testor"), -2);
  EXPECT_EQ(Data().GetEnumShortName(135, 1), "On");
}

#else  // !LEXO_TEST_WITH_PACK

TEST(NoReadablePack, OneReportPerOpening) {
  // Units, north references and data kinds open the module once each; every
  // label text is composed through an opening of its own: two texts for each
  // of the 140 fixed labels and the two two-state labels of kind 135.
  EXPECT_EQ(host::CountReports(host::g_loadReport), host::kOpeningsPerLoad);
  // The length confirms that nothing but reports was written. With 3 + 2 * 142 = 287 openings and
  // 35 characters for each report, the text is 10045 characters long.
  EXPECT_EQ(host::g_loadReport.size(), host::CountReports(host::g_loadReport) * (sizeof(host::kReport) - 1));
}

TEST(NoReadablePack, LocalizedNamesAreEmpty) {
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    EXPECT_EQ(Data().GetLongName(kind, true), "") << kind;
    EXPECT_EQ(Data().GetShortName(kind), "") << kind;
  }
  // The sample kind keeps its short name here, since that does not come from the pack.
  EXPECT_EQ(Data().GetShortName(-2), "TumoShow");
  EXPECT_EQ(Units().GetUnitLongName(7), "");
  EXPECT_EQ(Units().GetGroupName(10001), "");
  EXPECT_EQ(North().GetGeoMagShortName(1), "");
  EXPECT_EQ(Data().GetEnumShortName(62, 0), "");
}

TEST(NoReadablePack, EmptyNamesFindTheFirstEntry) {
  EXPECT_EQ(Units().GetUnitFromShortName(""), 1);
  EXPECT_EQ(Units().GetUnitFromLongName("x"), -1);
  EXPECT_EQ(North().GetGeoMagFromShortName(""), 1);
  EXPECT_EQ(North().GetGeoMagFromLongName(""), 1);
  EXPECT_EQ(Data().GetEnumValueFromShortName(62, ""), 0);
  EXPECT_EQ(Data().GetEnumValueFromShortName(142, ""), 0);
  // The first label in table order wins, not the lowest value: this kind also has a label with
  // value 21, yet the answer is 30.
  EXPECT_EQ(Data().GetEnumValueFromName(109, ""), 30);
  // "Altitude" is the first internal name in byte order.
  EXPECT_EQ(Data().GetTypeFromLongName(""), 127);
  EXPECT_EQ(Data().GetTypeFromShortName(""), 127);
  EXPECT_EQ(Data().GetTypeFromAnyName(""), 127);
  EXPECT_EQ(Registry().GetInternalNameFromName(""), "Altitude");
}

TEST(NoReadablePack, TwoStateRegistrationReportsPerLabelText) {
  int kind = 0;
  const std::string report = host::CaptureReports([&] { kind = Data().RegisterDataType("HostFlag", 29, "Flag", "F"); });
  // Registering in this group creates two labels, 0 and 1, and each opens the pack once for its
  // short and once for its long text, which makes four reports.
  EXPECT_EQ(host::CountReports(report), 4u);
  EXPECT_EQ(EnumValues(kind), (std::vector<int>{0, 1}));
  EXPECT_EQ(Data().GetEnumLongName(kind, 1), "");
}

TEST(NoReadablePack, SaysNoPackWasRead) {
  // The pack interface exists even when no pack was read, so a host can ask it without checking
  // for null first.
  _Lexo::XLexoPackAPI& pack = *Api()->GetPackAPI();
  EXPECT_FALSE(pack.IsPackLoaded());
  EXPECT_EQ(pack.GetPackPath(), "");
  EXPECT_EQ(pack.GetPackLanguage(), "");
}

#endif  // LEXO_TEST_WITH_PACK

}  // namespace
