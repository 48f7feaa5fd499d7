// Hostile arguments from a host at every operation of every interface: the
// extreme numbers, empty, huge, malformed and control-character names, and
// arrays of different lengths. Every call gets a defined answer, and a call
// that the library refuses changes nothing a host can observe.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "HostSupport.h"

namespace {

// Calls the library's operations with extreme numbers and malformed names and compares each
// answer, written out as text, with a fixed expectation. Str, Items and ArrayItems turn the
// different result types into strings, so one table of cases can hold them together. Snapshot
// records what a host can see of the registered kinds and names, and comparing it before and after
// shows that refused calls left no trace. The tests share one loaded library and need the test
// pack's texts. They also depend on their order: the first two register nothing, because the third
// expects the first host kind number.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new host::LoadBeforeAllTests);

using host::Conversions;
using host::Data;
using host::North;
using host::Registry;
using host::SignalK;
using host::Units;

// The expected answers in the number table are matched by position, so a change of order or count
// here needs the same change in each row and in the loop that runs them. -1 is a real sample kind,
// while 0 names nothing.
constexpr int kNumbers[] = {INT_MIN, INT_MAX, 0, -1};

// Must stay above kNames, which copies it: objects at namespace scope in one file are initialized
// from top to bottom.
const std::string kMegabyte(1 << 20, 'x');

// Names no entry carries (the empty name is tested on its own).
const std::vector<CString> kNames = {
    CString(kMegabyte),
    CString(std::string(1 << 20, '\xff')),
    CString("\xff\xfe\xc3"),                   // invalid bytes, a cut sequence
    CString("\xc0\xaf\xed\xa0\x80"),           // overlong form, encoded surrogate
    CString("Vit\tFond\r\n\x01\x7f"),          // control characters
    CString(std::string("VitFond\0Lat", 11)),  // an embedded NUL
    CString("%1%2%s%n"),
};

std::string Str(const CString& s) { return s.GetStdString(); }
std::string Str(int n) { return std::to_string(n); }
// Do not pass a string literal or char pointer to Str. The built-in conversion from pointer to
// bool is preferred to building a CString, so the answer would be "true" instead of the text.
std::string Str(bool b) { return b ? "true" : "false"; }
template <class List>
std::string Items(const List& list) {
  // A comma follows each item, the last one too: 1 and 2 give "[1,2,]", and an empty list gives
  // "[]". The expected strings rely on this form.
  std::string out = "[";
  for (auto item : list) out += std::to_string(item) + ",";
  return out + "]";
}

template <class Array>
std::string ArrayItems(const Array& array) {
  // Items are widened to long long so that signed and unsigned arrays share this code and a large
  // unsigned value is not printed as a negative one.
  std::vector<long long> items;
  for (int i = 0; i < array.GetSize(); ++i) items.push_back(static_cast<long long>(array[i]));
  return Items(items);
}

CArray<int, int> Ints(std::vector<int> values) {
  CArray<int, int> out;
  for (int v : values) out.Add(v);
  return out;
}

CArray<CString, const CString&> Strings(size_t count, const CString& name) {
  CArray<CString, const CString&> out;
  // The same name is repeated on purpose: label lists with equal texts show which entry a lookup
  // by name finds first.
  for (size_t i = 0; i < count; ++i) out.Add(name);
  return out;
}

// What a host can observe of the tables that registrations change.
std::string Snapshot() {
  std::string out;
  std::vector<int> kinds = {DataTypeEnd, 0};
  // The range takes in the two sample kinds, host kinds from -3 down to -12, the catalogue and one
  // number beyond 144. A test that compares snapshots with more than ten host kinds registered
  // would need a lower start.
  for (int kind = -12; kind <= 145; ++kind) kinds.push_back(kind);
  for (int kind : kinds) {
    CArray<int, int> values;
    Data().GetEnumValues(kind, values);
    out += Str(kind) + ":" + Str(Data().GetGroup(kind)) + Str(Data().GetInternalName(kind)) + "|" +
           Str(Data().GetLongName(kind, false)) + "|" + Str(Data().GetShortName(kind)) + ArrayItems(values);
    // The label texts are read back for each value the kind reports, so a refused call that
    // replaced only a text would still show.
    for (int i = 0; i < values.GetSize(); ++i) {
      out += Str(Data().GetEnumShortName(kind, values[i])) + "/" + Str(Data().GetEnumLongName(kind, values[i]));
    }
    out += "\n";
  }
  // Besides names that exist, the list holds short malformed names that the refused registrations
  // below offer. If such a call had stored part of its data, one of these lookups would change its
  // answer.
  for (const char* name : {"", "VitFond", "Lat", "Long 20003", "Short 10003", "HostileLabelled", "Hostile labelled",
                           "\x01", "\t", "\xff", "\xc0\xaf"}) {
    out += Str(Registry().GetInternalNameFromName(name)) + Str(Registry().GetLongNameFromInternalName(name, false)) +
           Str(Registry().GetShortNameFromInternalName(name)) + Str(Data().GetTypeFromAnyName(name)) + "\n";
  }
  return out;
}

// The call receives its number by value, so operations that write to their argument work on a
// private copy and cannot disturb kNumbers.
struct NumberCase {
  const char* operation;
  std::function<std::string(int)> call;
  std::vector<std::string> expected;  // for INT_MIN, INT_MAX, 0, -1
};

TEST(HostileArgs, EveryNumberGetsADefinedAnswer) {
  // Four empty strings, one for each entry of kNumbers.
  const std::vector<std::string> none(4, "");
  const NumberCase cases[] = {
      {"GetGroupName", [](int n) { return Str(Units().GetGroupName(n)); }, none},
      {"GetUnitShortName", [](int n) { return Str(Units().GetUnitShortName(n)); }, none},
      {"GetUnitLongName", [](int n) { return Str(Units().GetUnitLongName(n)); }, none},
      {"GetUnitInternalName", [](int n) { return Str(Units().GetUnitInternalName(n)); }, none},
      {"GetUnitsOfGroup",
       [](int n) {
         CUIntArray units;
         // The leftover 99 must be gone afterwards: a group that does not exist empties the array
         // rather than leaving it alone.
         units.Add(99);
         Units().GetUnitsOfGroup(n, units);
         return ArrayItems(units);
       },
       {"[]", "[]", "[]", "[]"}},
      {"GetGroupsOfUnit", [](int n) { return Items(Units().GetGroupsOfUnit(n)); }, {"[]", "[]", "[]", "[]"}},
      {"IsUnitInGroup",
       [](int n) { return Str(Units().IsUnitInGroup(n, 10002)) + Str(Units().IsUnitInGroup(7, n)); },
       {"falsefalse", "falsefalse", "falsefalse", "falsefalse"}},
      {"IsUnitDisplayedInGroup",
       [](int n) { return Str(Units().IsUnitDisplayedInGroup(n, 10002)) + Str(Units().IsUnitDisplayedInGroup(7, n)); },
       {"falsefalse", "falsefalse", "falsefalse", "falsefalse"}},
      {"GetGeoMagShortName", [](int n) { return Str(North().GetGeoMagShortName(n)); }, none},
      {"GetGeoMagLongName", [](int n) { return Str(North().GetGeoMagLongName(n)); }, none},
      {"GetGeoMagInternalName", [](int n) { return Str(North().GetGeoMagInternalName(n)); }, none},
      {"GetNextType",
       [](int n) {
         // The call stands in its own statement because it changes n, and inside one expression
         // the order of reading n and calling would not be fixed. The argument and the result
         // differ: from -1 the argument becomes 32000, the end, while the result is simply the
         // number plus one, 0. For INT_MAX the result is INT_MIN.
         const int reached = Data().GetNextType(n);
         return Str(n) + "," + Str(reached);
       },
       {"32000,-2147483647", "32000,-2147483648", "1,1", "32000,0"}},
      {"GetPreviousType",
       [](int n) {
         // The mirror image of the case above: the result is the number minus one, with INT_MIN
         // giving INT_MAX. From 0 the walk goes to the end value 32000, not on to the sample kind
         // -1.
         const int reached = Data().GetPreviousType(n);
         return Str(n) + "," + Str(reached);
       },
       {"32000,2147483647", "32000,2147483646", "32000,-1", "32000,-2"}},
      {"GetTypeFromSecondaryNumber",
       [](int n) { return Str(Data().GetTypeFromSecondaryNumber(n)); },
       {"32000", "32000", "32000", "32000"}},
      {"GetSecondaryNumberFromType",
       [](int n) { return Str(Data().GetSecondaryNumberFromType(n)); },
       {"1", "1", "1", "1"}},
      {"HasSecondaryNumber",
       [](int n) { return Str(Data().HasSecondaryNumber(n)); },
       {"false", "false", "false", "false"}},
      // -1 is the first sample kind of the consistency pass.
      {"GetGroup", [](int n) { return Str(Data().GetGroup(n)); }, {"0", "0", "0", "9"}},
      {"GetInternalName", [](int n) { return Str(Data().GetInternalName(n)); }, {"", "", "", "BrizelDataTestor3000++"}},
      {"GetLongName",
       [](int n) { return Str(Data().GetLongName(n, true)); },
       {"", "", "", "VONDREL ICH AN EXCHELLENT CHOFTWARE! "}},
      {"GetShortName", [](int n) { return Str(Data().GetShortName(n)); }, {"", "", "", "Pelvo"}},
      {"GetEnumValues",
       [](int n) {
         // The 7 put in beforehand shows that the array is emptied even when the answer is false.
         CArray<int, int> values = Ints({7});
         const bool has = Data().GetEnumValues(n, values);
         return Str(has) + ArrayItems(values);
       },
       {"false[]", "false[]", "false[]", "false[]"}},
      {"GetEnumShortName",
       [](int n) { return Str(Data().GetEnumShortName(n, 0)) + "|" + Str(Data().GetEnumShortName(142, n)); },
       {"|", "|", "|n/d", "|"}},
      {"GetEnumLongName",
       [](int n) { return Str(Data().GetEnumLongName(n, 0)) + "|" + Str(Data().GetEnumLongName(142, n)); },
       {"|", "|", "|Not defined", "|"}},
      {"GetEnumValueFromShortName",
       [](int n) { return Str(Data().GetEnumValueFromShortName(n, "On")); },
       {"0", "0", "0", "0"}},
      {"GetEnumValueFromLongName",
       [](int n) { return Str(Data().GetEnumValueFromLongName(n, "On")); },
       {"0", "0", "0", "0"}},
      {"GetEnumValueFromName", [](int n) { return Str(Data().GetEnumValueFromName(n, "On")); }, {"0", "0", "0", "0"}},
      {"SetEnumInfos",
       [](int n) { return Str(Data().SetEnumInfos(n, Ints({1}), Strings(1, "Long"), Strings(1, "Short"))); },
       {"false", "false", "false", "false"}},
      {"GetBaseUnit", [](int n) { return Str(Conversions().GetBaseUnit(n)); }, none},
      // A refused conversion leaves its result as it was (7).
      {"ToBase FromBase Convert",
       [](int n) {
         // Four separate results, so that a write by one call cannot hide behind another. Convert
         // is tried with the bad unit first as source and then as target, since either alone must
         // be enough to refuse.
         double r[4] = {7, 7, 7, 7};
         const bool ok[4] = {Conversions().ToBase(n, 1, r[0]), Conversions().FromBase(n, 1, r[1]),
                             Conversions().Convert(n, 7, 1, r[2]), Conversions().Convert(7, n, 1, r[3])};
         std::string out;
         for (int i = 0; i < 4; ++i) out += Str(ok[i]) + std::to_string(r[i]) + ",";
         return out;
       },
       std::vector<std::string>(4, "false7.000000,false7.000000,false7.000000,false7.000000,")},
      {"GetUnitGroupOfType",
       [](int n) { return Str(Conversions().GetUnitGroupOfType(n)); },
       {"10000", "10000", "10000", "10000"}},
      {"GetPath", [](int n) { return Str(SignalK().GetPath(n)); }, none},
      {"GetEnumSignalKValue",
       [](int n) {
         // Two questions in one answer: a bad kind with the value 0, then a good kind with a bad
         // value. The number 0 is a real value of kind 110, which is why only that column shows
         // "motoring".
         return Str(SignalK().GetEnumSignalKValue(n, 0)) + "|" + Str(SignalK().GetEnumSignalKValue(110, n));
       },
       {"|", "|", "|motoring", "|"}},
      {"GetEnumValueFromSignalKValue",
       [](int n) { return Str(SignalK().GetEnumValueFromSignalKValue(n, "motoring")); },
       {"-747", "-747", "-747", "-747"}},
  };
  const std::string before = Snapshot();
  for (const NumberCase& c : cases) {
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(c.call(kNumbers[i]), c.expected[i]) << c.operation << "(" << kNumbers[i] << ")";
    }
  }
  // The queries above and the refused SetEnumInfos must leave the tables as they were. The
  // comparison comes once at the end, so a difference does not tell which call made it.
  EXPECT_EQ(Snapshot(), before);
}

// The empty name has its own answer because it can match an entry: one without a localized name is
// stored with an empty text, so unit 1 and kind 50 are found by it.
struct NameCase {
  const char* operation;
  std::function<std::string(const CString&)> call;
  std::string notFound;  // the answer for a name no entry carries
  std::string empty;     // the answer for the empty name
};

TEST(HostileArgs, EveryNameGetsADefinedAnswer) {
  // Forward translations answer with the name itself.
  const char* kItself = "<itself>";
  const NameCase cases[] = {
      // The no-unit entry has no localized names.
      {"GetUnitFromShortName", [](const CString& s) { return Str(Units().GetUnitFromShortName(s)); }, "-1", "1"},
      {"GetUnitFromLongName", [](const CString& s) { return Str(Units().GetUnitFromLongName(s)); }, "-1", "1"},
      {"GetUnitFromInternalName", [](const CString& s) { return Str(Units().GetUnitFromInternalName(s)); }, "-1", "-1"},
      {"GetUnitFromAnyName", [](const CString& s) { return Str(Units().GetUnitFromAnyName(s)); }, "-1", "1"},
      {"GetGeoMagFromShortName", [](const CString& s) { return Str(North().GetGeoMagFromShortName(s)); }, "-1", "-1"},
      {"GetGeoMagFromLongName", [](const CString& s) { return Str(North().GetGeoMagFromLongName(s)); }, "-1", "-1"},
      {"GetGeoMagFromInternalName", [](const CString& s) { return Str(North().GetGeoMagFromInternalName(s)); }, "-1",
       "-1"},
      {"GetGeoMagFromAnyName", [](const CString& s) { return Str(North().GetGeoMagFromAnyName(s)); }, "-1", "-1"},
      {"GetTypeFromInternalName", [](const CString& s) { return Str(Data().GetTypeFromInternalName(s)); }, "32000",
       "32000"},
      // Kind 50, "ChalutGisDAP", has no localized names in the test pack.
      {"GetTypeFromLongName", [](const CString& s) { return Str(Data().GetTypeFromLongName(s)); }, "32000", "50"},
      {"GetTypeFromShortName", [](const CString& s) { return Str(Data().GetTypeFromShortName(s)); }, "32000", "50"},
      {"GetTypeFromAnyName", [](const CString& s) { return Str(Data().GetTypeFromAnyName(s)); }, "32000", "50"},
      {"GetEnumValueFromShortName", [](const CString& s) { return Str(Data().GetEnumValueFromShortName(142, s)); },
       "-747", "-747"},
      {"GetEnumValueFromLongName", [](const CString& s) { return Str(Data().GetEnumValueFromLongName(142, s)); },
       "-747", "-747"},
      {"GetEnumValueFromName", [](const CString& s) { return Str(Data().GetEnumValueFromName(142, s)); }, "-747",
       "-747"},
      {"GetLongNameFromInternalName",
       [](const CString& s) { return Str(Registry().GetLongNameFromInternalName(s, true)); }, kItself, ""},
      {"GetShortNameFromInternalName", [](const CString& s) { return Str(Registry().GetShortNameFromInternalName(s)); },
       kItself, ""},
      {"GetInternalNameFromLongName", [](const CString& s) { return Str(Registry().GetInternalNameFromLongName(s)); },
       "---", "ChalutGisDAP"},
      {"GetInternalNameFromShortName", [](const CString& s) { return Str(Registry().GetInternalNameFromShortName(s)); },
       "---", "ChalutGisDAP"},
      {"GetInternalNameFromName", [](const CString& s) { return Str(Registry().GetInternalNameFromName(s)); }, "---",
       "ChalutGisDAP"},
      {"GetTypeFromPath", [](const CString& s) { return Str(SignalK().GetTypeFromPath(s)); }, "32000", "32000"},
      {"GetEnumValueFromSignalKValue",
       [](const CString& s) { return Str(SignalK().GetEnumValueFromSignalKValue(110, s)); }, "-747", "-747"},
  };
  const std::string before = Snapshot();
  for (const NameCase& c : cases) {
    EXPECT_EQ(c.call(CString()), c.empty) << c.operation << "(\"\")";
    for (const CString& name : kNames) {
      // This compares the text of a std::string with the marker, not two pointers. For "<itself>"
      // the name passed in is expected back, byte for byte, including the one with an embedded
      // NUL.
      const std::string expected = c.notFound == kItself ? Str(name) : c.notFound;
      // The message shows at most 20 characters of the name, or a failure with a megabyte name
      // would flood the output.
      EXPECT_EQ(c.call(name), expected) << c.operation << "(" << Str(name).substr(0, 20) << ")";
    }
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST(HostileArgs, RefusedCallsChangeNothing) {
  const int labelled = Data().RegisterDataType("HostileLabelled", 25, "Hostile labelled", "HL");
  // Holds only while no kind has been registered before in this program. The checks below use the
  // number as well, so the test stops here if it is wrong.
  ASSERT_EQ(labelled, -3);
  // Taken after the registration, so the new kind without labels is part of the state that must
  // not change.
  const std::string before = Snapshot();
  struct Case {
    const char* call;
    std::function<std::string()> run;
    std::string refused;
  } cases[] = {
      {"RegisterDataType empty internal name",
       [] { return Str(Data().RegisterDataType("", 25, kMegabyte.c_str(), "\x01")); }, "32000"},
      {"RegisterDataType empty everything, group 0", [] { return Str(Data().RegisterDataType("", 0, "", "")); },
       "32000"},
      {"RegisterDataType catalogue name, other group",
       [] { return Str(Data().RegisterDataType("VitFond", INT_MIN, "Long 20003", "Short 10003")); }, "32000"},
      {"RegisterDataType catalogue name, other long name",
       [] { return Str(Data().RegisterDataType("VitFond", 3, CString(kMegabyte), "Short 10003")); }, "32000"},
      {"RegisterDataType host kind, other short name",
       [] { return Str(Data().RegisterDataType("HostileLabelled", 25, "Hostile labelled", "\xff")); }, "32000"},
      {"AddTranslation catalogue name, other names",
       [] { return Str(Registry().AddTranslation("VitFond", CString(kMegabyte), "\t")); }, "false"},
      {"AddTranslation host kind, other long name",
       [] { return Str(Registry().AddTranslation("HostileLabelled", "\xc0\xaf", "HL")); }, "false"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.run(), c.refused) << c.call;
    // Compared after each single call, so a failure names the call that left something behind.
    EXPECT_EQ(Snapshot(), before) << c.call;
  }

  // SetEnumInfos with arrays of different lengths, or none, on a kind that
  // would take labels.
  const size_t kSizes[][3] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 1},         {0, 1, 1},         {2, 1, 1},
                              {1, 2, 1}, {1, 1, 2}, {1000, 999, 1000}, {1000, 1000, 1001}};
  // Apart from the row of three zeros, each row has at least one length that differs from the
  // others. The long rows differ by a single element, which a check of only the first entries
  // would miss.
  for (const auto& size : kSizes) {
    std::vector<int> values;
    for (size_t i = 0; i < size[0]; ++i) values.push_back(static_cast<int>(i));
    EXPECT_FALSE(Data().SetEnumInfos(labelled, Ints(values), Strings(size[1], "Long"), Strings(size[2], "Short")))
        << size[0] << "," << size[1] << "," << size[2];
    EXPECT_EQ(Snapshot(), before);
  }
  // Kinds that take no labels are refused; a labelled catalogue kind offered
  // other labels keeps its own.
  for (int kind : {INT_MIN, INT_MAX, 0, -1, -2, 3, DataTypeEnd}) {
    EXPECT_FALSE(Data().SetEnumInfos(kind, Ints({1}), Strings(1, "L"), Strings(1, "S"))) << kind;
  }
  // The result is not checked here. What counts is the snapshot, which contains the label values
  // and texts of kind 142 and so would show any replacement.
  Data().SetEnumInfos(142, Ints({INT_MIN}), Strings(1, kMegabyte.c_str()), Strings(1, "\x01"));
  EXPECT_EQ(Snapshot(), before);

  // Accepted: hostile codes and names are stored unchanged.
  const CString odd(std::string("\xff\0\x01", 3));
  // The value INT_MIN occurs twice and all three entries share their texts, so this one call also
  // settles how duplicates are treated.
  EXPECT_TRUE(Data().SetEnumInfos(labelled, Ints({INT_MIN, INT_MAX, INT_MIN}), Strings(3, CString(kMegabyte)),
                                  Strings(3, odd)));
  EXPECT_EQ(Data().GetEnumLongName(labelled, INT_MIN), kMegabyte);
  EXPECT_EQ(Data().GetEnumShortName(labelled, INT_MAX), odd);
  // All the labels have this short name, so the lookup answers with the first entry, INT_MIN.
  EXPECT_EQ(Data().GetEnumValueFromShortName(labelled, odd), INT_MIN);
  CArray<int, int> values;
  EXPECT_TRUE(Data().GetEnumValues(labelled, values));
  // Three entries were given but two values come back: the repeated INT_MIN is listed once, at its
  // first place.
  EXPECT_EQ(ArrayItems(values), "[-2147483648,2147483647,]");
  // A refused call took no kind number.
  EXPECT_EQ(Data().RegisterDataType("HostileNext", 0, "", ""), -4);
}

TEST(HostileArgs, HostileGroupsAndNamesAreRegisteredAsGiven) {
  const CString names[] = {CString(kMegabyte), CString("\xff\xfe"), CString("a\tb\nc"), CString("x", 1)};
  // Starts from whatever number this registration gets, so the test does not depend on how many
  // kinds exist already. After the test above it gets -5, and the sixteen kinds of the loop, four
  // groups times four names, take -6 to -21.
  int expected = Data().RegisterDataType("HostileFirst", 1, "HF long", "HF") - 1;
  for (int group : kNumbers) {
    for (const CString& name : names) {
      // The group number in front keeps the internal names apart, for example "G0x" and "G-1x".
      // The long and short names are shared by four kinds each, which is why the lookup below goes
      // by internal name.
      const CString internal = CString("G") + CString(std::to_string(group)) + name;
      SCOPED_TRACE(Str(internal).substr(0, 20));
      EXPECT_EQ(Data().RegisterDataType(internal, group, name, name), expected);
      EXPECT_EQ(Data().RegisterDataType(internal, group, name, name), expected);  // identical repeat
      // The group is kept exactly as given, with no limit on its range: INT_MIN comes back as
      // INT_MIN.
      EXPECT_EQ(Data().GetGroup(expected), group);
      EXPECT_EQ(Data().GetInternalName(expected), internal);
      EXPECT_EQ(Data().GetShortName(expected), name);
      EXPECT_EQ(Data().GetTypeFromInternalName(internal), expected);
      // Registering a kind also makes its names known to the translation interface, without a call
      // to AddTranslation.
      EXPECT_EQ(Registry().GetShortNameFromInternalName(internal), name);
      // Lowered once for two registrations: the identical repeat must not use up a number, or the
      // next kind would come out one lower than expected.
      --expected;
    }
  }
}

}  // namespace
