// The C interface against the C++ interface it calls: over tables of inputs,
// every function of lexo/c.h gives the answer of its slot, computed here
// through GetLexoAPI, with texts in UTF-8 where the slot speaks the system's
// narrow code page. Both libraries are loaded as a host loads them; the pack
// comes from LEXO_PACK_DIR (set per run).

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "CFunctions.h"
#include "HostLoader.h"
#include "lexo/Lexo.h"
#include "lexo/c.h"

namespace {

// The functions resolved in LexoC, under their own names: c.lexo_data_first().
#define LEXO_TYPE(name) using name##_type = decltype(&name);
// The aliases are made at namespace scope, before the struct: inside Functions a member of the
// same name hides the function declared in lexo/c.h, so decltype(&name) has to be taken out here.
LEXO_C_FUNCTIONS(LEXO_TYPE)
#undef LEXO_TYPE
#define LEXO_DECLARE(name) name##_type name = nullptr;
struct Functions {
  // Each pointer starts null and gets its type from the header's own declaration, so a changed
  // signature in lexo/c.h reaches the calls in these tests at compile time.
  LEXO_C_FUNCTIONS(LEXO_DECLARE)
};
#undef LEXO_DECLARE

Functions c;
// Null until LoadBoth::SetUp has run. The accessors below dereference it without a check, so
// nothing that runs during static initialization may call them; the tables that need the API are
// therefore functions, not constants.
_Lexo::XLexoAPI* api = nullptr;
// Kept from the moment of loading, because the reports can only be captured while the library
// loads; VersionAndReports counts them later.
std::string loadReport;

// F is deduced as the function type of the pointer passed in, so the cast follows the header. A
// symbol the library does not export leaves the pointer null, which the caller has to check.
template <class F>
void Resolve(host::Library library, const char* name, F*& function) {
#if defined(_WIN32)
  // The step through void (*)() keeps compilers from warning about a cast between unrelated
  // function types.
  function = reinterpret_cast<F*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
#else
  function = reinterpret_cast<F*>(dlsym(library, name));
#endif
}

// googletest runs SetUp before the first test and runs no test after a fatal failure in it. That
// is why the tests use api and the pointers in c without checking them.
class LoadBoth : public testing::Environment {
 public:
  void SetUp() override {
    host::Library lexo = nullptr;
    // The C++ library is loaded first and alone, so its reports are kept apart from those of the
    // second load, which must be empty. The handle leaves the lambda through the captured
    // reference.
    loadReport = host::CaptureReports([&] { lexo = host::Load(LEXO_LIBRARY_PATH); });
    ASSERT_NE(lexo, nullptr) << host::LastError();
    api = host::GetAPIFunction(lexo)();
    // LexoC binds to the library already loaded: no second load, no report.
    host::Library lexoC = nullptr;
    EXPECT_EQ(host::CaptureReports([&] { lexoC = host::Load(LEXO_C_LIBRARY_PATH); }), "");
    ASSERT_NE(lexoC, nullptr) << host::LastError();
// ASSERT_NE returns from SetUp at the first name that cannot be resolved, and #name puts that name
// in the message. The expansion holds several statements, so it only works as a plain list in a
// function body that returns void.
#define LEXO_RESOLVE(name)       \
  Resolve(lexoC, #name, c.name); \
  ASSERT_NE(c.name, nullptr) << #name;
    LEXO_C_FUNCTIONS(LEXO_RESOLVE)
#undef LEXO_RESOLVE
  }
};

// The initializer registers the environment at program start, before the tests run. googletest
// takes ownership of the object and deletes it, so nothing here may.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new LoadBoth);

// These accessors ask api again on each call rather than keep a pointer, so they hold no state of
// their own; they only need SetUp to have run.
_Donnees::XLexoDataAPI& Data() { return *api->GetDataAPI(); }
_Unit::XLexoUnitAPI& Units() { return *api->GetUnitAPI(); }
_Unit::XLexoUnitConversionAPI& Conversions() { return *api->GetUnitConversionAPI(); }
_GeoMag::XLexoGeoMagAPI& North() { return *api->GetGeoMagAPI(); }
_Translate::XTranslateAPI& Registry() { return *api->GetTranslateAPI(); }
_SignalK::XLexoSignalKAPI& SignalK() { return *api->GetSignalKAPI(); }

// The whole text a C function gives, after asking its length; checks that
// both calls agree.
template <class F>
std::string Text(F call) {
  // A null buffer with size 0 asks for the length alone, in bytes and without the terminator. A
  // two-letter name with one accented letter gives 3, since that letter takes two bytes in UTF-8.
  const size_t length = call(nullptr, 0);
  // One more byte than the length leaves room for the terminator. The fill is '#' and not zero, so
  // a terminator found afterwards was written by the call and not left over from the buffer.
  std::vector<char> buffer(length + 1, '#');
  EXPECT_EQ(call(buffer.data(), buffer.size()), length);
  // Catches a text cut short, or one with a zero byte inside it, which the returned length alone
  // would not show.
  EXPECT_EQ(std::strlen(buffer.data()), length);
  return std::string(buffer.data());
}

// Answers of slots pass through Utf8 and arguments for slots through Narrow, so every comparison
// of converted texts is made in UTF-8.
std::string Utf8(const CString& text) { return host::Utf8(text.GetStdString()); }
CString Narrow(const std::string& utf8) { return CString(host::Narrow(utf8.c_str())); }

// Numbers added to the tables below to try the ends of int and values far from the usual ones.
// INT_MIN cannot be negated in an int while INT_MIN + 1 can, so both are there.
const std::vector<int> kHostile = {INT_MIN, INT_MIN + 1, -1000, 0, 145, 32000, INT_MAX};

// GetNextType moves its argument forward, so the loop has no step of its own and stops at
// GetEndType without adding it. The negative numbers are tried because registered kinds get
// negative numbers. A number may appear twice, which only repeats a check.
std::vector<int> Kinds() {
  std::vector<int> kinds = kHostile;
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) kinds.push_back(kind);
  for (int kind : {-1, -2, -3, -4, 38}) kinds.push_back(kind);
  return kinds;
}

// Both ends are included, after the hostile numbers: Range(-1, 3) gives 7 + 5 = 12 numbers, with 0
// among them twice. The upper end has to stay below INT_MAX, or ++n would overflow.
std::vector<int> Range(int from, int to) {
  std::vector<int> out = kHostile;
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

std::vector<int> UnitNumbers() { return Range(-1, 60); }
std::vector<int> GroupNumbers() { return Range(9998, 10020); }

// Copies the slot's array into a vector so that it can be compared and extended. A kind without
// labels gives an empty vector, which the callers rely on.
std::vector<int> EnumValues(int kind) {
  CArray<int, int> values;
  Data().GetEnumValues(kind, values);
  std::vector<int> out;
  for (int i = 0; i < values.GetSize(); ++i) out.push_back(values[i]);
  return out;
}

// Every name of every entry (UTF-8), their upper-case forms, and names no
// entry has.
std::vector<std::string> Names() {
  // The fixed entries try the empty name, other letter cases, an accented letter, control
  // characters, a name of 1,048,576 letters, and percent signs that would show if a name were ever
  // used as a format string.
  std::vector<std::string> names = {"",
                                    "no such name",
                                    "VITFOND",
                                    "vitfond",
                                    "---",
                                    "T",
                                    "Temp\xc3\xa9rature",
                                    "%1%2%s%n",
                                    "Vit\tFond\r\n\x01\x7f",
                                    std::string(1 << 20, 'x')};
  // Names are stored in UTF-8, the form the C functions take; the lookup tests turn them back with
  // Narrow for the slots.
  const auto add = [&](const CString& name) { names.push_back(Utf8(name)); };
  for (int kind : Kinds()) {
    add(Data().GetInternalName(kind));
    add(Data().GetLongName(kind, false));
    add(Data().GetLongName(kind, true));
    add(Data().GetShortName(kind));
    for (int value : EnumValues(kind)) {
      add(Data().GetEnumShortName(kind, value));
      add(Data().GetEnumLongName(kind, value));
    }
  }
  for (int unit : UnitNumbers()) {
    add(Units().GetUnitInternalName(unit));
    add(Units().GetUnitLongName(unit));
    add(Units().GetUnitShortName(unit));
  }
  for (int reference : Range(-1, 3)) {
    add(North().GetGeoMagInternalName(reference));
    add(North().GetGeoMagLongName(reference));
    add(North().GetGeoMagShortName(reference));
  }
  return names;
}

// Texts that are not UTF-8: the C interface names nothing with them.
const char* const kNotUtf8[] = {"\xff", "Vit\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};

// Each lambda fixes the number and leaves only buffer and size open, because Text makes the same
// call twice, first for the length and then for the text.
TEST(CInterface, TextsByNumber) {
  for (int kind : Kinds()) {
    // The checks inside Text report a place in Text, so the trace is what tells which number
    // failed.
    SCOPED_TRACE(kind);
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_data_internal_name(kind, b, s); }),
              Utf8(Data().GetInternalName(kind)));
    for (int upper : {0, 1}) {
      EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_data_long_name(kind, upper, b, s); }),
                Utf8(Data().GetLongName(kind, upper != 0)));
    }
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_data_short_name(kind, b, s); }),
              Utf8(Data().GetShortName(kind)));
    std::vector<int> values = EnumValues(kind);
    // Adds codes the kind may not have, so the label functions are also compared where there is no
    // label to give.
    values.insert(values.end(), kHostile.begin(), kHostile.end());
    for (int value : values) {
      EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_enum_short_name(kind, value, b, s); }),
                Utf8(Data().GetEnumShortName(kind, value)));
      EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_enum_long_name(kind, value, b, s); }),
                Utf8(Data().GetEnumLongName(kind, value)));
      EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_signalk_enum_value(kind, value, b, s); }),
                Utf8(SignalK().GetEnumSignalKValue(kind, value)));
    }
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_signalk_path(kind, b, s); }), Utf8(SignalK().GetPath(kind)));
    for (int reference : Range(-1, 3)) {
      EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_signalk_path_of_north(kind, reference, b, s); }),
                Utf8(SignalK().GetPathOfNorth(kind, reference)))
          << reference;
    }
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_signalk_path_units(kind, b, s); }),
              Utf8(SignalK().GetPathUnits(kind)));
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_signalk_path_member(kind, b, s); }),
              Utf8(SignalK().GetPathMember(kind)));
  }
  for (int unit : UnitNumbers()) {
    SCOPED_TRACE(unit);
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_unit_short_name(unit, b, s); }),
              Utf8(Units().GetUnitShortName(unit)));
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_unit_long_name(unit, b, s); }),
              Utf8(Units().GetUnitLongName(unit)));
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_unit_internal_name(unit, b, s); }),
              Utf8(Units().GetUnitInternalName(unit)));
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_unit_base_unit(unit, b, s); }),
              Utf8(Conversions().GetBaseUnit(unit)));
  }
  for (int group : GroupNumbers()) {
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_unit_group_name(group, b, s); }),
              Utf8(Units().GetGroupName(group)))
        << group;
  }
  for (int reference : Range(-1, 3)) {
    SCOPED_TRACE(reference);
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_north_short_name(reference, b, s); }),
              Utf8(North().GetGeoMagShortName(reference)));
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_north_long_name(reference, b, s); }),
              Utf8(North().GetGeoMagLongName(reference)));
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_north_internal_name(reference, b, s); }),
              Utf8(North().GetGeoMagInternalName(reference)));
  }
}

TEST(CInterface, NumbersByNumber) {
  EXPECT_EQ(c.lexo_data_first(), Data().GetFirstType());
  EXPECT_EQ(c.lexo_data_end(), Data().GetEndType());
  EXPECT_EQ(c.lexo_data_last(), Data().GetLastType());
  EXPECT_EQ(c.lexo_data_reverse_end(), Data().GetReverseEndType());
  for (int kind : Kinds()) {
    SCOPED_TRACE(kind);
    // The C function moves the number through a pointer and the slot through a reference. Each
    // side gets its own copy, so both the returned value and the moved number can be compared.
    int cType = kind, cxxType = kind;
    EXPECT_EQ(c.lexo_data_next(&cType), Data().GetNextType(cxxType));
    EXPECT_EQ(cType, cxxType);
    // The calls above may have moved both numbers, so they are set back before the walk in the
    // other direction.
    cType = cxxType = kind;
    EXPECT_EQ(c.lexo_data_previous(&cType), Data().GetPreviousType(cxxType));
    EXPECT_EQ(cType, cxxType);
    EXPECT_EQ(c.lexo_data_from_secondary_number(kind), Data().GetTypeFromSecondaryNumber(kind));
    EXPECT_EQ(c.lexo_data_secondary_number(kind), Data().GetSecondaryNumberFromType(kind));
    // The slot's bool is turned into exactly 1 or 0, so a C function that returned some other
    // nonzero value for true would fail.
    EXPECT_EQ(c.lexo_data_has_secondary_number(kind), Data().HasSecondaryNumber(kind) ? 1 : 0);
    EXPECT_EQ(c.lexo_data_group(kind), Data().GetGroup(kind));
    EXPECT_EQ(c.lexo_data_unit_group(kind), Conversions().GetUnitGroupOfType(kind));
    EXPECT_EQ(c.lexo_signalk_path_context(kind), SignalK().GetPathContext(kind));
    const std::vector<int> values = EnumValues(kind);
    // One element more than the size passed to the call acts as a guard. For a kind with codes 7
    // and 8 the vector holds three elements, the call is told 2, and the third must still be
    // 12345. The extra element also gives data() storage when the kind has no codes.
    std::vector<int> cValues(values.size() + 1, 12345);
    EXPECT_EQ(c.lexo_enum_values(kind, cValues.data(), values.size()), values.size());
    EXPECT_EQ(std::vector<int>(cValues.begin(), cValues.end() - 1), values);
    EXPECT_EQ(cValues.back(), 12345);
  }
  for (int unit : UnitNumbers()) {
    std::list<int> groups = Units().GetGroupsOfUnit(unit);
    std::vector<int> cGroups(groups.size());
    EXPECT_EQ(c.lexo_groups_of_unit(unit, cGroups.data(), cGroups.size()), groups.size());
    // Compares the order as well as the members, since both sides are lists of the same sequence.
    EXPECT_EQ(std::list<int>(cGroups.begin(), cGroups.end()), groups);
    for (int group : GroupNumbers()) {
      // With 69 unit numbers and 30 group numbers this compares 2,070 pairs, most of the value
      // being in pairs where one or both numbers are unknown.
      EXPECT_EQ(c.lexo_unit_in_group(unit, group), Units().IsUnitInGroup(unit, group) ? 1 : 0);
      EXPECT_EQ(c.lexo_unit_displayed_in_group(unit, group), Units().IsUnitDisplayedInGroup(unit, group) ? 1 : 0);
    }
  }
  for (int group : GroupNumbers()) {
    CUIntArray members;
    Units().GetUnitsOfGroup(group, members);
    std::vector<unsigned> cMembers(static_cast<size_t>(members.GetSize()));
    // ASSERT and not EXPECT: with a wrong count, the loop below would compare elements the call
    // never filled.
    ASSERT_EQ(c.lexo_units_of_group(group, cMembers.data(), cMembers.size()), cMembers.size());
    for (int i = 0; i < members.GetSize(); ++i) EXPECT_EQ(cMembers[static_cast<size_t>(i)], members[i]);
  }
}

TEST(CInterface, LookupsByName) {
  for (const std::string& name : Names()) {
    SCOPED_TRACE(name);
    // The slot gets the narrow copy and the C function the UTF-8 bytes of the same name, so the
    // conversion inside the C interface is part of what is compared.
    const CString n = Narrow(name);
    const char* s = name.c_str();
    EXPECT_EQ(c.lexo_data_from_internal_name(s), Data().GetTypeFromInternalName(n));
    EXPECT_EQ(c.lexo_data_from_long_name(s), Data().GetTypeFromLongName(n));
    EXPECT_EQ(c.lexo_data_from_short_name(s), Data().GetTypeFromShortName(n));
    EXPECT_EQ(c.lexo_data_from_any_name(s), Data().GetTypeFromAnyName(n));
    EXPECT_EQ(c.lexo_unit_from_short_name(s), Units().GetUnitFromShortName(n));
    EXPECT_EQ(c.lexo_unit_from_long_name(s), Units().GetUnitFromLongName(n));
    EXPECT_EQ(c.lexo_unit_from_internal_name(s), Units().GetUnitFromInternalName(n));
    EXPECT_EQ(c.lexo_unit_from_any_name(s), Units().GetUnitFromAnyName(n));
    EXPECT_EQ(c.lexo_north_from_short_name(s), North().GetGeoMagFromShortName(n));
    EXPECT_EQ(c.lexo_north_from_long_name(s), North().GetGeoMagFromLongName(n));
    EXPECT_EQ(c.lexo_north_from_internal_name(s), North().GetGeoMagFromInternalName(n));
    EXPECT_EQ(c.lexo_north_from_any_name(s), North().GetGeoMagFromAnyName(n));
    // Most of these names are not Signal K paths, so these two checks mainly hold both interfaces
    // to the same answer for an unknown path.
    EXPECT_EQ(c.lexo_signalk_type(s), SignalK().GetTypeFromPath(n));
    EXPECT_EQ(c.lexo_signalk_north_of_path(s), SignalK().GetNorthOfPath(n));
    for (int upper : {0, 1}) {
      EXPECT_EQ(Text([&](char* b, size_t z) { return c.lexo_translation_long_name(s, upper, b, z); }),
                Utf8(Registry().GetLongNameFromInternalName(n, upper != 0)));
    }
    EXPECT_EQ(Text([&](char* b, size_t z) { return c.lexo_translation_short_name(s, b, z); }),
              Utf8(Registry().GetShortNameFromInternalName(n)));
    EXPECT_EQ(Text([&](char* b, size_t z) { return c.lexo_translation_internal_from_long_name(s, b, z); }),
              Utf8(Registry().GetInternalNameFromLongName(n)));
    EXPECT_EQ(Text([&](char* b, size_t z) { return c.lexo_translation_internal_from_short_name(s, b, z); }),
              Utf8(Registry().GetInternalNameFromShortName(n)));
    EXPECT_EQ(Text([&](char* b, size_t z) { return c.lexo_translation_internal_from_name(s, b, z); }),
              Utf8(Registry().GetInternalNameFromName(n)));
  }
  // Labels and Signal K values, per labelled kind, with every label and value
  // of that kind and every other name.
  const std::vector<std::string> names = Names();
  for (int kind : {1, 3, 58, 62, 109, 123, 135, 142}) {
    // A fresh copy for each kind, so the Signal K values of one kind are not carried into the list
    // of the next. Names() itself is called once before the loop, because it walks every kind,
    // unit and north.
    std::vector<std::string> values = names;
    for (int value : EnumValues(kind)) values.push_back(Utf8(SignalK().GetEnumSignalKValue(kind, value)));
    for (const std::string& name : values) {
      SCOPED_TRACE(std::to_string(kind) + " " + name);
      const CString n = Narrow(name);
      EXPECT_EQ(c.lexo_enum_from_short_name(kind, name.c_str()), Data().GetEnumValueFromShortName(kind, n));
      EXPECT_EQ(c.lexo_enum_from_long_name(kind, name.c_str()), Data().GetEnumValueFromLongName(kind, n));
      EXPECT_EQ(c.lexo_enum_from_name(kind, name.c_str()), Data().GetEnumValueFromName(kind, n));
      EXPECT_EQ(c.lexo_signalk_enum_code(kind, name.c_str()), SignalK().GetEnumValueFromSignalKValue(kind, n));
    }
  }
  // Signal K paths, true and magnetic, read back through both interfaces.
  for (int kind : Kinds()) {
    for (int reference : {1, 2}) {
      // The path comes from the slot and is read back by both interfaces. What is required is that
      // the two agree, not that the kind they started from comes back.
      const std::string path = Utf8(SignalK().GetPathOfNorth(kind, reference));
      EXPECT_EQ(c.lexo_signalk_type(path.c_str()), SignalK().GetTypeFromPath(Narrow(path))) << path;
      EXPECT_EQ(c.lexo_signalk_north_of_path(path.c_str()), SignalK().GetNorthOfPath(Narrow(path))) << path;
    }
  }
}

// NULL is the empty name; a text that is not UTF-8 names nothing.
TEST(CInterface, NullAndTextsThatAreNotUtf8) {
  EXPECT_EQ(c.lexo_data_from_any_name(nullptr), Data().GetTypeFromAnyName(""));
  EXPECT_EQ(c.lexo_unit_from_short_name(nullptr), Units().GetUnitFromShortName(""));
  EXPECT_EQ(c.lexo_north_from_long_name(nullptr), North().GetGeoMagFromLongName(""));
  EXPECT_EQ(c.lexo_enum_from_name(62, nullptr), Data().GetEnumValueFromName(62, ""));
  EXPECT_EQ(c.lexo_signalk_north_of_path(nullptr), 0);
  EXPECT_EQ(Text([](char* b, size_t s) { return c.lexo_translation_internal_from_name(nullptr, b, s); }),
            Utf8(Registry().GetInternalNameFromName("")));
  // Each family has its own answer for a text it cannot read: DataTypeEnd for kinds, -1 for units
  // and norths, EnumValueNone for label codes and 0 for the north of a path.
  for (const char* text : kNotUtf8) {
    SCOPED_TRACE(text);
    EXPECT_EQ(c.lexo_data_from_internal_name(text), DataTypeEnd);
    EXPECT_EQ(c.lexo_data_from_any_name(text), DataTypeEnd);
    EXPECT_EQ(c.lexo_unit_from_long_name(text), -1);
    EXPECT_EQ(c.lexo_north_from_any_name(text), -1);
    EXPECT_EQ(c.lexo_enum_from_short_name(62, text), EnumValueNone);
    // The expected code is asked of the slot with a label that kind 3 lacks, instead of being
    // written as EnumValueNone, so the check follows whatever the slot answers for an unknown
    // label of this kind.
    EXPECT_EQ(c.lexo_enum_from_long_name(3, text), Data().GetEnumValueFromLongName(3, "no label"));
    EXPECT_EQ(c.lexo_signalk_type(text), DataTypeEnd);
    EXPECT_EQ(c.lexo_signalk_enum_code(62, text), EnumValueNone);
    EXPECT_EQ(c.lexo_signalk_north_of_path(text), 0);
    // A name without a translation comes back as it was given, byte for byte, even when upper case
    // is asked for. The opposite direction has no such fallback and gives LEXO_NO_INTERNAL_NAME.
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_translation_long_name(text, 1, b, s); }), text);
    EXPECT_EQ(Text([&](char* b, size_t s) { return c.lexo_translation_internal_from_long_name(text, b, s); }),
              LEXO_NO_INTERNAL_NAME);
    // The bad text is the internal name here and the long name in the next call; either one is
    // enough to refuse the whole registration.
    EXPECT_EQ(c.lexo_data_register(text, 1, "Long", "Short"), DataTypeEnd);
    EXPECT_EQ(c.lexo_translation_add("CNotUtf8", text, "Short"), 0);
  }
  // Shows that the refused calls stored nothing: the internal name still has no translation, so it
  // comes back as itself.
  EXPECT_EQ(Registry().GetLongNameFromInternalName("CNotUtf8", false), "CNotUtf8");
}

TEST(CInterface, Conversions) {
  // Besides ordinary numbers, the table has values near the limits of a double, infinity and NaN,
  // to show that the C interface passes them on unchanged.
  const double values[] = {0.0, 1.0, -2.5, 100.0, 1e300, -1e-300, INFINITY, NAN};
  const std::vector<int> units = UnitNumbers();
  // NaN is not equal to itself, so EXPECT_EQ would fail where both sides rightly give NaN.
  // Everything else is compared exactly, without a tolerance, since both sides should come from
  // the same calculation.
  const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
  for (int unit : units) {
    for (double value : values) {
      SCOPED_TRACE(std::to_string(unit) + " " + std::to_string(value));
      // Both results start from the same number, so a failed conversion can be compared too: if
      // neither side writes, both stay 12345, and if only one does, they differ.
      double cResult = 12345.0, cxxResult = 12345.0;
      EXPECT_EQ(c.lexo_unit_to_base(unit, value, &cResult), Conversions().ToBase(unit, value, cxxResult) ? 1 : 0);
      EXPECT_TRUE(same(cResult, cxxResult)) << cResult << " " << cxxResult;
      cResult = cxxResult = 12345.0;
      EXPECT_EQ(c.lexo_unit_from_base(unit, value, &cResult), Conversions().FromBase(unit, value, cxxResult) ? 1 : 0);
      EXPECT_TRUE(same(cResult, cxxResult)) << cResult << " " << cxxResult;
      // A null result pointer is allowed: the C function still tells whether the conversion
      // exists. The slot needs a variable to write to, but its value is not looked at here.
      EXPECT_EQ(c.lexo_unit_to_base(unit, value, nullptr), Conversions().ToBase(unit, value, cxxResult) ? 1 : 0);
    }
    for (int to : units) {
      // All pairs of the 69 unit numbers, 4,761 in total, with a single value, because the range
      // of values was already tried against the base unit above.
      double cResult = 12345.0, cxxResult = 12345.0;
      EXPECT_EQ(c.lexo_unit_convert(unit, to, 3.0, &cResult), Conversions().Convert(unit, to, 3.0, cxxResult) ? 1 : 0)
          << unit << " " << to;
      EXPECT_TRUE(same(cResult, cxxResult)) << unit << " " << to;
      EXPECT_EQ(c.lexo_unit_convert(unit, to, 3.0, nullptr), Conversions().Convert(unit, to, 3.0, cxxResult) ? 1 : 0);
    }
  }
  for (int kind : Kinds()) {
    for (int unit : units) {
      for (double value : values) {
        SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(unit) + " " + std::to_string(value));
        double cResult = 12345.0, cxxResult = 12345.0;
        // The two directions order their arguments differently: from takes value then unit, to
        // takes unit then value. An int and a double convert to each other silently, so swapped
        // arguments would still compile.
        EXPECT_EQ(c.lexo_signalk_from(kind, value, unit, &cResult),
                  SignalK().FromSignalK(kind, value, unit, cxxResult) ? 1 : 0);
        EXPECT_TRUE(same(cResult, cxxResult)) << cResult << " " << cxxResult;
        cResult = cxxResult = 12345.0;
        EXPECT_EQ(c.lexo_signalk_to(kind, unit, value, &cResult),
                  SignalK().ToSignalK(kind, unit, value, cxxResult) ? 1 : 0);
        EXPECT_TRUE(same(cResult, cxxResult)) << cResult << " " << cxxResult;
        EXPECT_EQ(c.lexo_signalk_from(kind, value, unit, nullptr),
                  SignalK().FromSignalK(kind, value, unit, cxxResult) ? 1 : 0);
      }
    }
  }
}

// What the C interface registers, the C++ interface reads, and the other way.
TEST(CInterface, Registrations) {
  // Registrations last beyond this test, so its internal names must not be used by other tests
  // that expect them to be unknown. A number below zero means that the kind was accepted.
  const int kind = c.lexo_data_register("CKind", 25, "C kind \xc3\xa9", "CK");
  EXPECT_LT(kind, 0);
  // The same internal name with long and short names that differ only in letter case, the accented
  // letter included, gives the existing kind's number instead of a new one.
  EXPECT_EQ(Data().RegisterDataType("CKind", 25, Narrow("C KIND \xc3\x89"), "ck"), kind);
  EXPECT_EQ(c.lexo_data_register("CKind", 25, "Other", "CK"), Data().RegisterDataType("CKind", 25, "Other", "CK"));
  // The first spelling is kept; the upper-case form given in the second registration did not
  // replace it.
  EXPECT_EQ(Utf8(Data().GetLongName(kind, false)), "C kind \xc3\xa9");
  EXPECT_EQ(c.lexo_data_from_long_name("c kind \xc3\xa9"), kind);
  const int cxxKind = Data().RegisterDataType("CxxKind", 25, Narrow("C++ kind \xc3\xa9"), "CxK");
  EXPECT_EQ(c.lexo_data_from_internal_name("CxxKind"), cxxKind);
  EXPECT_EQ(c.lexo_data_register("CxxKind", 25, "C++ KIND \xc3\x89", "cxk"), cxxKind);
  EXPECT_EQ(c.lexo_data_register("", 25, "Empty", "E"), Data().RegisterDataType("", 25, "Empty", "E"));

  const int codes[] = {7, 8, 7};
  const char* const longNames[] = {"Sept \xc3\xa9", nullptr, "Other"};
  const char* const shortNames[] = {"7", "8", "7b"};
  // Code 7 comes twice. The kind ends up with the codes 7 and 8, and 7 keeps its first label, not
  // "Other". The null long name of code 8 is accepted and read back as an empty text.
  EXPECT_EQ(c.lexo_enum_set(kind, 3, codes, longNames, shortNames), 1);
  EXPECT_EQ(EnumValues(kind), (std::vector<int>{7, 8}));
  EXPECT_EQ(Utf8(Data().GetEnumLongName(kind, 7)), "Sept \xc3\xa9");
  EXPECT_EQ(Data().GetEnumLongName(kind, 8), "");
  // A null entry in an array is accepted, but a null array is refused, and so are a count of zero
  // and new labels for kind 3.
  EXPECT_EQ(c.lexo_enum_set(kind, 1, codes, longNames, nullptr), 0);
  EXPECT_EQ(c.lexo_enum_set(cxxKind, 0, codes, longNames, shortNames), 0);
  EXPECT_EQ(c.lexo_enum_set(3, 1, codes, longNames, shortNames), 0);
  // The refused call with a count of zero left the kind without any codes.
  EXPECT_TRUE(EnumValues(cxxKind).empty());

  EXPECT_EQ(c.lexo_translation_add("CWord", "C word \xc3\xa9", "CW"), 1);
  // Adds the same word again with only letter case changed. The test does not fix the answer, only
  // that both interfaces give the same one.
  EXPECT_EQ(Registry().AddTranslation("CWord", Narrow("C WORD \xc3\x89"), "cw") ? 1 : 0,
            c.lexo_translation_add("CWord", "c word \xc3\xa9", "cw"));
  // A different long name under an internal name already in use is refused, and the lookup after
  // it shows that the first translation still holds.
  EXPECT_EQ(c.lexo_translation_add("CWord", "Another", "CW"), 0);
  EXPECT_EQ(Utf8(Registry().GetInternalNameFromLongName(Narrow("C WORD \xc3\x89"))), "CWord");

  // Returns nothing to compare; the lookup after it shows that a registered kind outlives the
  // check.
  c.lexo_data_check_consistency();
  EXPECT_EQ(c.lexo_data_from_internal_name("CKind"), kind);
}

// LEXO_TEST_REPORTS: the error reports the run's pack folder gives.
TEST(CInterface, VersionAndReports) {
  // The macro comes from the header this test was compiled with and the text from the loaded
  // library, so a mismatch between the two shows here.
  EXPECT_STREQ(c.lexo_version(), LEXO_VERSION);
  const char* expected = std::getenv("LEXO_TEST_REPORTS");
  // Stops the test when the variable is not set, because atoi must not be given a null pointer.
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(host::CountReports(loadReport), static_cast<size_t>(std::atoi(expected)));
}

// The pack the load read: the C functions give the slots' answers, which
// name the file in LEXO_PACK_DIR and its folder's language, or nothing
// (and the 287 reports) without a pack.
TEST(CInterface, PackTheLoadRead) {
  _Lexo::XLexoPackAPI& pack = *api->GetPackAPI();
  // Asking again gives the same object, so the reference taken above can be used for the whole
  // test.
  EXPECT_EQ(api->GetPackAPI(), &pack);
  const std::string folder = std::getenv(LEXO_PACK_DIR_VARIABLE);
  // The number of expected reports also tells which case this run is: zero means that the pack was
  // read, any other number that it was not.
  const bool read = std::atoi(std::getenv("LEXO_TEST_REPORTS")) == 0;
  EXPECT_EQ(pack.IsPackLoaded(), read);
  EXPECT_EQ(c.lexo_pack_loaded(), read ? 1 : 0);
  // The path and the language are compared byte for byte, without the conversion through Utf8 that
  // the names in the other tests need.
  EXPECT_EQ(Text([](char* b, size_t n) { return c.lexo_pack_path(b, n); }), pack.GetPackPath().GetStdString());
  EXPECT_EQ(Text([](char* b, size_t n) { return c.lexo_pack_language(b, n); }), pack.GetPackLanguage().GetStdString());
  if (!read) {
    EXPECT_EQ(pack.GetPackPath(), "");
    EXPECT_EQ(pack.GetPackLanguage(), "");
    // Without a pack the path is empty, and the checks below would have nothing to take apart.
    return;
  }
  const std::string path = pack.GetPackPath().GetStdString();
  // The path must be the folder, one separator and the file name. With a folder of 5 characters
  // and a file name of 8, that is 5 + 1 + 8 = 14. ASSERT is needed because the indexing and substr
  // calls below rely on this length.
  ASSERT_EQ(path.size(), folder.size() + 1 + std::strlen(LEXO_PACK_FILE_NAME)) << path;
  EXPECT_EQ(path.substr(0, folder.size()), folder);
  EXPECT_TRUE(path[folder.size()] == '/' || path[folder.size()] == '\\') << path;
  EXPECT_EQ(path.substr(folder.size() + 1), LEXO_PACK_FILE_NAME);
  // The language is the last part of the folder's path: "/packs/fr" gives "fr". A folder without
  // any separator is taken whole, because npos + 1 wraps around to 0.
  EXPECT_EQ(pack.GetPackLanguage().GetStdString(), folder.substr(folder.find_last_of("/\\") + 1));
}

}  // namespace
