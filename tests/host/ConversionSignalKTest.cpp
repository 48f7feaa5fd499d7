// The unit conversion and Signal K interfaces, as a host reaches them: every
// conversion constant as the standards define it, round trips, refusals that
// leave the result untouched, the unit group of the data kinds, and the
// Signal K paths and enumeration values both ways. Runs next to the test
// pack; nothing here depends on its texts.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "HostSupport.h"

namespace {

// GoogleTest runs the environment's SetUp once before the first test, and owns the object from
// here on.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new host::LoadBeforeAllTests);

using host::Conversions;
using host::Data;
using host::SignalK;
using host::Units;

constexpr double kPi = 3.14159265358979323846;
// A start value for results that no case expects. It is never calculated with, so an exact
// comparison shows whether a call wrote to its argument.
constexpr double kUntouched = -12345.678;
constexpr double kMmHg = 133.322387415;  // Pa

// A unit, a value in it and the same value in the base unit, as the
// standards define the unit.
struct Constant {
  int unit;
  // The exact text that GetBaseUnit must return for the unit.
  const char* base;
  double value;
  double inBase;
};

// Each row is checked in both directions, value to inBase and back. The temperatures have several
// rows because one point can't fix both a factor and an offset: 32 °F gives (32 + 459.67) × 5/9 =
// 273.15, and -459.67 °F gives 0.
const Constant kConstants[] = {
    {2, "rad", 180, kPi},                // degree: π/180 rad
    {3, "rad", 60, kPi / 180},           // minute of arc
    {4, "rad", 3600, kPi / 180},         // second of arc
    {5, "rad", 1, 1},                    // radian
    {6, "m", 100, 1},                    // centimetre
    {7, "m", 1, 1},                      // metre
    {8, "m", 1, 1000},                   // kilometre
    {9, "m", 1, 1609.344},               // statute mile
    {10, "m", 1, 1852},                  // nautical mile
    {11, "m", 1, 1.8288},                // fathom
    {12, "m", 1, 0.0254},                // inch
    {13, "m", 1, 0.3048},                // foot
    {15, "m2", 1, 1},                    // square metre
    {16, "m2", 1, 1e6},                  // square kilometre
    {17, "m2", 1, 1609.344 * 1609.344},  // square statute mile
    {18, "m2", 1, 1852.0 * 1852},        // square nautical mile
    {19, "m2", 1, 0.3048 * 0.3048},      // square foot
    {20, "m2", 1, 1e4},                  // hectare
    {21, "m2", 1, 100},                  // are
    {24, "Pa", 1, 100},                  // millibar
    {25, "Pa", 1, 1e5},                  // bar
    {26, "Pa", 1, 1},                    // pascal
    {27, "Pa", 1, 25.4 * kMmHg},         // inch of mercury: 25.4 mm of mercury
    {28, "Pa", 1, kMmHg},                // millimetre of mercury
    {29, "m/s", 1, 1852.0 / 3600},       // knot
    {30, "m/s", 1, 1},                   // metre per second
    {31, "m/s", 3.6, 1},                 // kilometre per hour
    {32, "m/s", 1, 1609.344 / 3600},     // mile per hour
    {33, "K", 0, 273.15},                // K = °C + 273.15
    {33, "K", -273.15, 0},               //
    {34, "K", 32, 273.15},               // K = (°F + 459.67) × 5/9
    {34, "K", -459.67, 0},               //
    {34, "K", 212, 373.15},              //
    {35, "m3", 1000, 1},                 // litre
    {36, "m3", 1, 3.785411784e-3},       // US gallon: 3.785411784 L
    {37, "m3", 1, 4.54609e-3},           // imperial gallon: 4.54609 L
    {38, "m3/s", 3600, 1e-3},            // litre per hour
    {39, "m3/s", 3600, 3.785411784e-3},  // US gallon per hour
    {40, "m3/s", 3600, 4.54609e-3},      // imperial gallon per hour
    {41, "V/s", 3600, 1},                // volt per hour
    {42, "s", 1, 1},                     // second
    {43, "s", 1, 60},                    // minute
    {44, "s", 1, 3600},                  // hour
    {45, "s", 1, 86400},                 // day
    {48, "ratio", 1, 0.01},              // percent
    {49, "V", 1, 1},                     // volt
    {50, "rad/s", 60, kPi / 180},        // degree per minute
    {52, "kg/m3", 1e6, 1},               // milligram per cubic metre
    {53, "kg/m3", 1000, 1},              // gram per cubic metre
    {54, "kg/m3", 1000, 1},              // milligram per litre
    {55, "kg/m3", 1, 1},                 // gram per litre
};

// Units and numbers without a conversion: the no-unit entry, months, years,
// group members without a unit entry, numbers no unit has.
const int kWithoutConversion[] = {1, 46, 47, 14, 51, 0, 22, 23, 56, 10001, -1, INT_MIN, INT_MAX};

// The tolerance scales with the expected value, so 1e-8 on 1000 allows 1e-5. For an expected 0 the
// floor leaves about 1e-315, which in practice demands an exact zero. A NaN fails, because no
// comparison with it is true, so NaN and infinite results need their own checks.
void ExpectNear(double actual, double expected, double relative, const std::string& what) {
  EXPECT_LE(std::fabs(actual - expected), relative * std::max(std::fabs(expected), 1e-300)) << what;
}

TEST(Frame, ConversionAndSignalKSlots) {
  _Lexo::XLexoAPI* api = host::g_library.api;
  EXPECT_NE(api->GetUnitConversionAPI(), nullptr);
  EXPECT_NE(api->GetSignalKAPI(), nullptr);
  // Repeated calls must return the same pointer, so a host may fetch an interface once and keep
  // it.
  EXPECT_EQ(api->GetUnitConversionAPI(), api->GetUnitConversionAPI());
  EXPECT_EQ(api->GetSignalKAPI(), api->GetSignalKAPI());
  // The two types are unrelated, so their addresses can only be compared as void pointers.
  EXPECT_NE(static_cast<void*>(api->GetUnitConversionAPI()), static_cast<void*>(api->GetSignalKAPI()));
  // The size of one pointer leaves room for the virtual table pointer and nothing else. A data
  // member added to either interface would break this.
  EXPECT_EQ(sizeof(_Unit::XLexoUnitConversionAPI), sizeof(void*));
  EXPECT_EQ(sizeof(_SignalK::XLexoSignalKAPI), sizeof(void*));
}

// The table supplies the expected numbers, and the loop after it makes the table complete: a unit
// that gains a conversion without gaining a row fails here.
TEST(Conversion, EveryConstantAsTheStandardsDefineIt) {
  std::set<int> covered;
  for (const Constant& c : kConstants) {
    const std::string what = "unit " + std::to_string(c.unit) + " value " + std::to_string(c.value);
    covered.insert(c.unit);
    EXPECT_EQ(Conversions().GetBaseUnit(c.unit), c.base) << what;
    double result = kUntouched;
    // A refusal ends the test at once, since the comparison after it would only measure the start
    // value.
    ASSERT_TRUE(Conversions().ToBase(c.unit, c.value, result)) << what;
    // 1e-15 is only a few units in the last place of a double, so a constant rounded to fewer
    // digits than a double holds doesn't pass.
    ExpectNear(result, c.inBase, 1e-15, what);
    ASSERT_TRUE(Conversions().FromBase(c.unit, c.inBase, result)) << what;
    ExpectNear(result, c.value, 1e-15, what);
  }
  // Every unit with an entry has a constant above, or no conversion at all.
  for (int unit = 1; unit <= 55; ++unit) {
    // Numbers in the range that have no unit entry, such as 14 and 51, have nothing to cover.
    if (Units().GetUnitInternalName(unit).IsEmpty()) continue;
    // EXPECT_NE works as an exclusive or. Unit 7 has a row and a base unit, true against false;
    // unit 46 has neither, false against true. A row without a base unit, or a base unit without a
    // row, makes both sides equal and fails.
    EXPECT_NE(covered.count(unit) == 1, Conversions().GetBaseUnit(unit).IsEmpty()) << unit;
  }
}

// Most pairs share a base unit, so the value passes through it: 29.92 inches of mercury × 25.4 ×
// 133.322387415 / 100 gives 1013.2075 millibar. Degree and percent are the exception, with base
// units rad and ratio. They convert by the tangent, so 45 degrees is a slope of 100 percent, and
// the arctangent leads back.
TEST(Conversion, ConversionsWithinAGroup) {
  struct Case {
    int from, to;
    double value, expected;
  } const cases[] = {
      {10, 8, 1, 1.852},          {8, 10, 1.852, 1},    {11, 13, 1, 6},        {13, 12, 1, 12},
      {33, 34, 100, 212},         {34, 33, -40, -40},   {25, 24, 1, 1000},     {27, 24, 29.92, 1013.20748119},
      {27, 28, 1, 25.4},          {28, 27, 762, 30},    {29, 31, 1, 1.852},    {32, 29, 1, 0.868976242},
      {37, 36, 1, 1.20094992550}, {44, 43, 1, 60},      {45, 44, 1, 24},       {2, 3, 1, 60},
      {5, 2, kPi, 180},           {20, 21, 1, 100},     {18, 16, 1, 3.429904}, {55, 52, 1, 1e6},
      {40, 38, 1, 4.54609},       {2, 48, 45, 100},     {48, 2, 100, 45},      {48, 2, 0, 0},
      {2, 48, -45, -100},         {48, 48, 33.3, 33.3},
  };
  for (const Case& c : cases) {
    double result = kUntouched;
    ASSERT_TRUE(Conversions().Convert(c.from, c.to, c.value, result)) << c.from << " -> " << c.to;
    // Some expected values are written with only nine digits, such as 0.868976242, so the
    // tolerance is wider than for the constants. The rows that expect 0 still need an exact zero.
    ExpectNear(result, c.expected, 1e-8, std::to_string(c.from) + " -> " + std::to_string(c.to));
  }
}

TEST(Conversion, InchesAndMillimetresOfMercuryConvertExactly) {
  // An inch of mercury is 25.4 mm of mercury: a barometer's reading in one
  // is the other's times 25.4 to the last bit, both ways.
  const double inches[] = {1, 29.92, 30.12, 28.5, 31.0};
  for (double x : inches) {
    double mm = kUntouched, back = kUntouched;
    ASSERT_TRUE(Conversions().Convert(27, 28, x, mm));
    // Compared exactly, not nearly: a detour through pascals with rounded factors could change the
    // last bit.
    EXPECT_EQ(mm, x * 25.4) << x;
    // The argument is calculated afresh instead of taken from mm, so this direction is tested
    // independently of the first.
    ASSERT_TRUE(Conversions().Convert(28, 27, x * 25.4, back));
    // The expected value repeats both roundings. Multiplying by 25.4 and dividing again need not
    // return x itself to the last bit.
    EXPECT_EQ(back, x * 25.4 / 25.4) << x;
  }
}

TEST(Conversion, RoundTripsGiveTheValueBack) {
  const double values[] = {1, -1, 0.5, 3.0e-3, 12.345678901234, -987.654321, 1e6, 6.02e23, -2.5e-7, 123456789.0};
  for (int unit = 1; unit <= 55; ++unit) {
    // Units without a conversion would fail the assertions below; their refusals have a test of
    // their own.
    if (Conversions().GetBaseUnit(unit).IsEmpty()) continue;
    for (double x : values) {
      // Values near the offset of a temperature lose digits to the offset
      // itself, whatever the order of the arithmetic.
      if ((unit == 33 || unit == 34) && std::fabs(x) < 1) continue;
      double base = 0, back = 0;
      ASSERT_TRUE(Conversions().ToBase(unit, x, base));
      ASSERT_TRUE(Conversions().FromBase(unit, base, back));
      ExpectNear(back, x, 1e-12, "unit " + std::to_string(unit) + " value " + std::to_string(x));
    }
    // Zero in the base unit is traced separately, as it isn't zero in every unit: 0 K is -273.15
    // °C. Both variables start at 1, so a call that returns true without writing would show.
    double zero = 1;
    ASSERT_TRUE(Conversions().FromBase(unit, 0, zero));
    double back = 1;
    ASSERT_TRUE(Conversions().ToBase(unit, zero, back));
    // An absolute bound, because a relative one around zero would allow no rounding at all.
    EXPECT_LE(std::fabs(back), 1e-12) << unit;
  }
}

TEST(Conversion, RefusalsLeaveTheResultUntouched) {
  for (int unit : kWithoutConversion) {
    EXPECT_EQ(Conversions().GetBaseUnit(unit), "") << unit;
    // All five calls share this result and it is checked once after them, so a write by any of
    // them shows.
    double result = kUntouched;
    EXPECT_FALSE(Conversions().ToBase(unit, 1, result)) << unit;
    EXPECT_FALSE(Conversions().FromBase(unit, 1, result)) << unit;
    EXPECT_FALSE(Conversions().Convert(unit, 7, 1, result)) << unit;
    EXPECT_FALSE(Conversions().Convert(7, unit, 1, result)) << unit;
    // Even a unit to itself is refused when it has no conversion: equal numbers aren't a shortcut
    // past the check.
    EXPECT_FALSE(Conversions().Convert(unit, unit, 1, result)) << unit;
    EXPECT_EQ(result, kUntouched) << unit;
  }
  // Different base units: knots to metres, degrees to radians per second,
  // percent to radians (only the gradient group's degree takes a slope).
  const int pairs[][2] = {{29, 7}, {7, 15}, {2, 50}, {48, 5}, {48, 3}, {33, 42}, {35, 38}, {41, 49}};
  // The units in these pairs convert on their own, so it is the combination that must be refused.
  // Percent to minutes of arc fails although percent to degrees works.
  for (const auto& pair : pairs) {
    double result = kUntouched;
    EXPECT_FALSE(Conversions().Convert(pair[0], pair[1], 1, result)) << pair[0] << " -> " << pair[1];
    EXPECT_EQ(result, kUntouched);
  }
}

TEST(Conversion, IeeeArithmetic) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  double result = 0;
  // NaN and infinity are values like any other here: the call succeeds and the arithmetic carries
  // them through.
  ASSERT_TRUE(Conversions().ToBase(34, nan, result));
  EXPECT_TRUE(std::isnan(result));
  ASSERT_TRUE(Conversions().Convert(29, 31, inf, result));
  EXPECT_EQ(result, inf);
  ASSERT_TRUE(Conversions().FromBase(33, -inf, result));
  EXPECT_EQ(result, -inf);
  ASSERT_TRUE(Conversions().Convert(48, 2, -inf, result));
  // The arctangent of minus infinity is minus a quarter turn, so an endless downward slope is
  // exactly -90 degrees.
  EXPECT_EQ(result, -90);
  // The largest double times 1852 overflows. That yields infinity with a true return, not a
  // refusal.
  ASSERT_TRUE(Conversions().ToBase(10, std::numeric_limits<double>::max(), result));
  EXPECT_EQ(result, inf);
  // The smallest positive double, about 4.9e-324, becomes about 4.9e-318 in milligrams. It must
  // not be flushed to zero on the way.
  ASSERT_TRUE(Conversions().FromBase(52, std::numeric_limits<double>::denorm_min(), result));
  EXPECT_GT(result, 0);
}

TEST(UnitGroupOfType, TheGroupOfEveryKind) {
  // Pairs of a kind and its group, each row naming a different group.
  const int examples[][2] = {{3, 10007},   {8, 10003},   {14, 10008},  {16, 10006},  {21, 10001},
                             {61, 10013},  {87, 10012},  {143, 10017}, {22, 10002},  {129, 10016},
                             {128, 10015}, {133, 10005}, {90, 10010},  {100, 10009}, {19, 10014}};
  for (const auto& e : examples) EXPECT_EQ(Conversions().GetUnitGroupOfType(e[0]), e[1]) << e[0];
  // Names, dates, labelled codes, counts and dilutions of precision have no
  // unit, nor do unknown numbers and host kinds.
  const int host = Data().RegisterDataType("SignalKHostKind", 3, "Host speed", "HSPD");
  ASSERT_LT(host, 0);
  for (int kind :
       {93, 140, 59, 66, 62, 110, 135, 67, 136, 68, 69, 70, 0, 38, 145, -1, host, DataTypeEnd, INT_MIN, INT_MAX}) {
    EXPECT_EQ(Conversions().GetUnitGroupOfType(kind), NoUnitGroup) << kind;
  }
  // Every catalogue kind is in a group that exists, whose converting units
  // share one base unit (the gradient group aside).
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    const int group = Conversions().GetUnitGroupOfType(kind);
    CUIntArray members;
    Units().GetUnitsOfGroup(group, members);
    // This holds for NoUnitGroup too: a kind without a unit still belongs to a group that has
    // members.
    EXPECT_GT(members.GetSize(), 0) << kind;
    std::set<std::string> bases;
    for (int i = 0; i < members.GetSize(); ++i) {
      const std::string base = Conversions().GetBaseUnit(static_cast<int>(members[i])).GetStdString();
      // Members without a conversion, such as months and years, have no base unit and don't count.
      // The set folds equal names, so its size is the number of different base units.
      if (!base.empty()) bases.insert(base);
    }
    // No base unit is expected for NoUnitGroup, two for the gradient group 10015 (rad for the
    // degree, ratio for percent), and one for the others.
    EXPECT_EQ(bases.size(), group == NoUnitGroup ? 0u : group == 10015 ? 2u : 1u) << kind;
  }
}

TEST(SignalK, PathsBothWays) {
  const struct {
    int kind;
    const char* path;
  } examples[] = {
      {3, "navigation.speedOverGround"},
      {8, "environment.depth.belowTransducer"},
      {9, "environment.wind.speedApparent"},
      {14, "environment.water.temperature"},
      {6, "navigation.headingTrue"},
      {21, "navigation.attitude.roll"},
      {72, "environment.current.drift"},
      {110, "navigation.state"},
      {140, "name"},
      {1, "navigation.position.latitude"},
      {2, "navigation.position.longitude"},
      {19, "electrical.batteries.*.voltage"},
      {85, "navigation.closestApproach.distance"},
      {112, "steering.autopilot.target.headingTrue"},
      {117, "name"},
      {13, ""},
      {100, ""},
  };
  for (const auto& e : examples) EXPECT_EQ(SignalK().GetPath(e.kind), e.path) << e.kind;
  // Every path reads back as its kind, except where another vessel's value
  // has the own vessel's path (a target's name): that reads as the own
  // vessel's kind, whose path it is.
  std::set<std::string> paths;
  int mapped = 0;
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    const CString path = SignalK().GetPath(kind);
    if (path.IsEmpty()) continue;
    // Counted before the shared path is sorted out below, so a kind that shares its path is
    // included in the total.
    ++mapped;
    const int read = SignalK().GetTypeFromPath(path);
    // Kind 117 is such a case. Its path "name" reads as kind 140, the own vessel's, so 117 isn't
    // entered in the set; otherwise the two would look like a duplicate.
    if (SignalK().GetPathContext(kind) == 2 && read != kind) {
      EXPECT_EQ(SignalK().GetPathContext(read), 1) << path.GetString();
      EXPECT_EQ(SignalK().GetPath(read), path) << path.GetString();
      continue;
    }
    // The insertion reports false for a path already in the set, so two kinds with the same path
    // fail unless the exception above applies.
    EXPECT_TRUE(paths.insert(path.GetStdString()).second) << path.GetString();
    EXPECT_EQ(read, kind) << path.GetString();
  }
  // The fixed total keeps the loop from passing when paths have vanished. Giving another kind a
  // path means raising this number.
  EXPECT_EQ(mapped, 61);
  const int host = Data().RegisterDataType("SignalKHostPath", 3, "Host path", "HPTH");
  for (int kind : {0, 38, 145, -1, host, DataTypeEnd, INT_MIN, INT_MAX}) EXPECT_EQ(SignalK().GetPath(kind), "") << kind;
}

TEST(SignalK, PathsThatFindNothing) {
  std::string sog = "navigation.speedOverGround";
  std::string cut = sog;
  // In UTF-8 this byte announces a second one, but the letter "a" follows, so the string is
  // malformed from its first character.
  cut[0] = '\xc3';
  // The path has 26 characters, so the length 27 keeps the zero byte in the string; without it the
  // constructor would stop there and produce a valid path. The battery rows show that the wildcard
  // stands for exactly one segment that isn't empty: "house.bank" is two and ".." holds none.
  // Matching respects case and takes neither a prefix nor an extension of a path.
  const std::vector<std::string> paths = {"",
                                          std::string(1 << 20, 'a'),
                                          sog + std::string(1 << 20, '.'),
                                          cut,
                                          "\xff\xfe",
                                          "navigation.speedOverGround\xc3",
                                          std::string("navigation.speedOverGround\0", 27),
                                          "NAVIGATION.SPEEDOVERGROUND",
                                          "navigation.speedoverground",
                                          "vessels.self.navigation.speedOverGround",
                                          "navigation/speedOverGround",
                                          "navigation.position",
                                          "navigation.position.latitude.x",
                                          "environment.current",
                                          "navigation.headingCompass",
                                          "electrical.batteries.voltage",
                                          "electrical.batteries..voltage",
                                          "electrical.batteries.house.bank.voltage",
                                          "electrical.batteries.house.voltage.",
                                          "propulsion.port.fuel",
                                          "propulsion.port.fuel.rate.x",
                                          "x.propulsion.port.fuel.rate"};
  for (const std::string& path : paths) {
    // Only the first 40 characters go into the message, as two of the paths are over a megabyte
    // long.
    EXPECT_EQ(SignalK().GetTypeFromPath(CString(path)), DataTypeEnd) << path.substr(0, 40);
  }
}

TEST(SignalK, EnumerationValuesBothWays) {
  // The position in each list is the code, so "moored" is code 5. The loop below reads both lists
  // up to index 8, so they have to stay equally long.
  const char* const state[] = {"motoring",
                               "anchored",
                               "not under command",
                               "restricted manouverability",
                               "constrained by draft",
                               "moored",
                               "aground",
                               "fishing",
                               "sailing"};
  const char* const fix[] = {"no GPS",
                             "GNSS Fix",
                             "DGNSS fix",
                             "Precise GNSS",
                             "RTK fixed integer",
                             "RTK float",
                             "Estimated (DR) mode",
                             "Manual input",
                             "Simulator mode"};
  for (int code = 0; code <= 8; ++code) {
    EXPECT_EQ(SignalK().GetEnumSignalKValue(110, code), state[code]) << code;
    EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(110, state[code]), code) << code;
    EXPECT_EQ(SignalK().GetEnumSignalKValue(62, code), fix[code]) << code;
    EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(62, fix[code]), code) << code;
  }
  // Every value given is the value of a labelled code of that kind.
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    CArray<int, int> codes;
    Data().GetEnumValues(kind, codes);
    // A sample of codes rather than all of them: negative, small, and far beyond the lists above.
    for (int code : {-1, 0, 1, 8, 9, 15, 99, 127}) {
      const CString value = SignalK().GetEnumSignalKValue(kind, code);
      if (value.IsEmpty()) continue;
      bool labelled = false;
      for (int i = 0; i < codes.GetSize(); ++i) labelled = labelled || codes[i] == code;
      EXPECT_TRUE(labelled) << kind << " " << code;
      // A value is of use only where it can be sent, so a kind that has one must have a path as
      // well.
      EXPECT_FALSE(SignalK().GetPath(kind).IsEmpty()) << kind;
    }
  }
  // Codes 9 and 15 have no value to write, although some spellings are read as these codes, as the
  // test of the aliases shows.
  for (int code : {9, 15, -1, EnumValueNone, INT_MIN, INT_MAX}) EXPECT_EQ(SignalK().GetEnumSignalKValue(110, code), "");
  for (int kind : {3, 109, 0, -1, DataTypeEnd, INT_MIN}) EXPECT_EQ(SignalK().GetEnumSignalKValue(kind, 0), "") << kind;
  // Case and trailing spaces count, and "no GPS" belongs to kind 62, not 110. The length 9 keeps
  // the zero byte after the eight letters of "motoring".
  const std::vector<CString> misses = {"",
                                       "Motoring",
                                       "motoring ",
                                       "no GPS",
                                       CString(std::string(1 << 20, 'm')),
                                       CString(std::string("motoring\0", 9)),
                                       "\xff"};
  for (const CString& value : misses) EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(110, value), EnumValueNone);
  EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(109, "30"), EnumValueNone);
  EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(3, "motoring"), EnumValueNone);
}

// One kind can own two paths, one for true and one for magnetic north. Both read back as the same
// kind, so a reader has to ask GetNorthOfPath as well to learn which was meant: 1 for true, 2 for
// magnetic, 0 for a path tied to neither.
TEST(SignalK, NorthReferences) {
  const struct {
    int kind;
    const char* magnetic;
  } twins[] = {
      {4, "navigation.courseOverGroundMagnetic"}, {6, "navigation.headingMagnetic"},
      {18, "environment.wind.directionMagnetic"}, {71, "environment.current.setMagnetic"},
      {79, "performance.tackMagnetic"},           {112, "steering.autopilot.target.headingMagnetic"},
  };
  for (const auto& t : twins) {
    const CString path = SignalK().GetPath(t.kind);
    EXPECT_EQ(SignalK().GetPathOfNorth(t.kind, 2), t.magnetic) << t.kind;
    EXPECT_EQ(SignalK().GetTypeFromPath(t.magnetic), t.kind) << t.kind;
    EXPECT_EQ(SignalK().GetNorthOfPath(t.magnetic), 2) << t.kind;
    EXPECT_EQ(SignalK().GetNorthOfPath(path), 1) << t.kind;
  }
  int withMagnetic = 0;
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    // With reference 1 every kind gives its ordinary path, including kinds that aren't directions
    // and those whose path is empty.
    EXPECT_EQ(SignalK().GetPathOfNorth(kind, 1), SignalK().GetPath(kind)) << kind;
    for (int reference : {0, 3, -1, INT_MIN, INT_MAX}) EXPECT_EQ(SignalK().GetPathOfNorth(kind, reference), "") << kind;
    const CString magnetic = SignalK().GetPathOfNorth(kind, 2);
    if (!magnetic.IsEmpty()) ++withMagnetic;
    const CString path = SignalK().GetPath(kind);
    if (!path.IsEmpty() && magnetic.IsEmpty()) {
      EXPECT_EQ(SignalK().GetNorthOfPath(path), 0) << kind;
    }
  }
  // Six is the number of rows in the table above, so no kind outside it has a magnetic path.
  EXPECT_EQ(withMagnetic, 6);
  for (const char* path : {"", "navigation.headingCompass", "navigation.headingmagnetic", "no.such.path",
                           "navigation.headingMagnetic.", "environment.wind.angleApparent", "\xff"}) {
    EXPECT_EQ(SignalK().GetNorthOfPath(path), 0) << path;
  }
  const int host = Data().RegisterDataType("SignalKHostNorth", 3, "Host north", "HNTH");
  // Kinds 1 and 3 do have a path, but no magnetic form of it: the answer is empty and not the
  // ordinary path.
  for (int kind : {1, 3, 13, 0, host, DataTypeEnd, INT_MIN}) EXPECT_EQ(SignalK().GetPathOfNorth(kind, 2), "") << kind;
}

TEST(SignalK, TemplatesAndAliasesAreRead) {
  // Several paths may read as one kind. A battery or engine name takes the place of the wildcard,
  // so "0", "house" and "*" all give kind 19.
  const struct {
    const char* path;
    int kind;
  } reads[] = {
      {"electrical.batteries.0.voltage", 19},
      {"electrical.batteries.house.voltage", 19},
      {"electrical.batteries.*.voltage", 19},
      {"propulsion.port.fuel.rate", 90},
      {"propulsion.0.fuel.used", 114},
      {"environment.outside.humidity", 61},
      {"design.draft.maximum", 126},
      {"performance.leeway", 24},
      {"navigation.course.calcValues.velocityMadeGood", 101},
      {"navigation.courseGreatCircle.nextPoint.estimatedTimeOfArrival", 92},
      {"navigation.position.longitude", 2},
      {"design.beam", 83},
      {"name", 140},
  };
  for (const auto& r : reads) {
    EXPECT_EQ(SignalK().GetTypeFromPath(r.path), r.kind) << r.path;
    EXPECT_EQ(SignalK().GetNorthOfPath(r.path), 0) << r.path;
  }
  // What the kind writes stays the path of the specification.
  EXPECT_EQ(SignalK().GetPath(61), "environment.outside.relativeHumidity");
  EXPECT_EQ(SignalK().GetPath(126), "design.draft.current");
  EXPECT_EQ(SignalK().GetPath(24), "navigation.leewayAngle");

  // These spellings are read but never written. Code 7 of kind 62 is accepted as "Manual Input"
  // and goes out as "Manual input".
  const struct {
    int kind;
    const char* value;
    int code;
  } values[] = {
      {62, "Manual Input", 7},
      {110, "ais-sart", 14},
      {110, "default", 15},
      {110, "hazardous material high speed", 9},
      {110, "hazardous material wing in ground", 10},
  };
  for (const auto& v : values) {
    EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(v.kind, v.value), v.code) << v.value;
    // For a code without a written value, such as 9 of kind 110, the answer is empty, which also
    // differs from the alias.
    EXPECT_NE(SignalK().GetEnumSignalKValue(v.kind, v.code), v.value) << v.value;
  }
  EXPECT_EQ(SignalK().GetEnumSignalKValue(62, 7), "Manual input");
  // An alias counts only for its own kind, even though the same text is valid for another.
  EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(110, "Manual Input"), EnumValueNone);
  EXPECT_EQ(SignalK().GetEnumValueFromSignalKValue(62, "ais-sart"), EnumValueNone);
}

TEST(SignalK, UnitsContextAndMemberOfEachPath) {
  // Position is in degrees while the other angles are in radians, so a caller can't assume one
  // unit for all angles. Context 1 is the own vessel and 2 another vessel. The member is the last
  // part of a path whose value is an object, and is empty where the path leads to the value
  // itself.
  const struct {
    int kind;
    const char* units;
    int context;
    const char* member;
  } rows[] = {
      {1, "deg", 1, "latitude"}, {2, "deg", 1, "longitude"}, {3, "m/s", 1, ""},       {6, "rad", 1, ""},
      {14, "K", 1, ""},          {16, "Pa", 1, ""},          {19, "V", 1, ""},        {21, "rad", 1, "roll"},
      {22, "m", 1, ""},          {61, "ratio", 1, ""},       {72, "m/s", 1, "drift"}, {83, "m", 2, ""},
      {84, "m", 2, "overall"},   {85, "m", 2, "distance"},   {86, "s", 2, "timeTo"},  {89, "s", 1, ""},
      {90, "m3/s", 1, ""},       {104, "m", 1, ""},          {109, "", 1, "id"},      {114, "m3", 1, ""},
      {117, "", 2, ""},          {126, "m", 1, "current"},   {129, "rad/s", 1, ""},   {59, "", 1, ""},
      {110, "", 1, ""},          {140, "", 1, ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(SignalK().GetPathUnits(r.kind), r.units) << r.kind;
    EXPECT_EQ(SignalK().GetPathContext(r.kind), r.context) << r.kind;
    EXPECT_EQ(SignalK().GetPathMember(r.kind), r.member) << r.kind;
  }
  // A kind without a path has none of them; a member ends its path.
  const int host = Data().RegisterDataType("SignalKHostUnits", 3, "Host units", "HUNT");
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    const std::string path = SignalK().GetPath(kind).GetStdString();
    const std::string member = SignalK().GetPathMember(kind).GetStdString();
    if (path.empty()) {
      EXPECT_EQ(SignalK().GetPathUnits(kind), "") << kind;
      EXPECT_EQ(SignalK().GetPathContext(kind), 0) << kind;
      EXPECT_EQ(member, "") << kind;
    } else if (!member.empty()) {
      // For "navigation.position.latitude" this is 28 - 8 - 1 = 19, where ".latitude" begins.
      // Including the dot makes sure the member is a whole segment and not just the tail of one.
      EXPECT_EQ(path.substr(path.size() - member.size() - 1), "." + member) << kind;
    }
  }
  for (int kind : {0, 38, 145, -1, host, DataTypeEnd, INT_MIN, INT_MAX}) {
    EXPECT_EQ(SignalK().GetPathUnits(kind), "") << kind;
    EXPECT_EQ(SignalK().GetPathContext(kind), 0) << kind;
    EXPECT_EQ(SignalK().GetPathMember(kind), "") << kind;
  }
}

TEST(SignalK, ValuesFromAndToThePath) {
  // Each row is read in both directions. For kind 2 the path holds degrees, so -4.25 becomes -4.25
  // × 60 = -255 minutes of arc; for kind 61 it holds a ratio, so 0.5 becomes 50 percent. A count
  // passes unchanged with NoUnit.
  const struct {
    int kind;
    double inPath;
    int unit;
    double inUnit;
  } cases[] = {
      {1, 52.5, 2, 52.5},              // latitude in degrees
      {1, 52.5, 5, 52.5 * kPi / 180},  // and in radians
      {2, -4.25, 3, -255},             // longitude in minutes of arc
      {6, kPi, 2, 180},                // a heading in radians
      {3, 1852.0 / 3600, 29, 1},       // a knot
      {14, 273.15, 33, 0},             // 0 °C
      {16, 101325, 24, 1013.25},       // hPa
      {19, 12.6, 49, 12.6},            // volts
      {61, 0.5, 48, 50},               // percent
      {90, 1e-3 / 3600, 38, 1},        // a litre an hour
      {86, 90, 43, 1.5},               // minutes
      {67, 8, NoUnit, 8},              // a count, without units
  };
  for (const auto& c : cases) {
    const std::string what = "kind " + std::to_string(c.kind) + " unit " + std::to_string(c.unit);
    double result = kUntouched;
    ASSERT_TRUE(SignalK().FromSignalK(c.kind, c.inPath, c.unit, result)) << what;
    ExpectNear(result, c.inUnit, 1e-12, what);
    // Reset, so the second direction can't pass on what the first one left behind.
    result = kUntouched;
    ASSERT_TRUE(SignalK().ToSignalK(c.kind, c.unit, c.inUnit, result)) << what;
    ExpectNear(result, c.inPath, 1e-12, what);
  }
  // Refused, result untouched: no path, a unit outside the kind's group or
  // without conversion, units into the no-unit entry.
  const int host = Data().RegisterDataType("SignalKHostValue", 3, "Host value", "HVAL");
  // Pairs of a kind and a unit. Time kind 89 refuses 46 and 47, which are in its group but have no
  // conversion; kind 3 refuses the metre, which converts but belongs to another group.
  const int refusals[][2] = {{13, 33}, {100, 35}, {0, 1},  {host, 29}, {DataTypeEnd, 29}, {INT_MIN, 2},
                             {3, 7},   {3, 2},    {1, 29}, {8, 8},     {22, 14},          {129, 51},
                             {89, 46}, {89, 47},  {3, 1},  {67, 2},    {110, 0},          {6, INT_MIN}};
  for (const auto& r : refusals) {
    double result = kUntouched;
    EXPECT_FALSE(SignalK().FromSignalK(r[0], 1, r[1], result)) << r[0] << " " << r[1];
    EXPECT_FALSE(SignalK().ToSignalK(r[0], r[1], 1, result)) << r[0] << " " << r[1];
    EXPECT_EQ(result, kUntouched) << r[0] << " " << r[1];
  }
  // Every unit of every mapped kind's group goes there and back.
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    if (SignalK().GetPath(kind).IsEmpty()) continue;
    CUIntArray members;
    Units().GetUnitsOfGroup(Conversions().GetUnitGroupOfType(kind), members);
    for (int i = 0; i < members.GetSize(); ++i) {
      const int unit = static_cast<int>(members[i]);
      double there = kUntouched, back = kUntouched;
      // Members without a conversion are refused and passed over. Once a unit can be read from a
      // path, though, it must be writable to it as well.
      if (!SignalK().FromSignalK(kind, 0.75, unit, there)) continue;
      ASSERT_TRUE(SignalK().ToSignalK(kind, unit, there, back)) << kind << " " << unit;
      // The start value 0.75 is in the path's own unit, so the result has to match it whichever
      // unit lay between.
      ExpectNear(back, 0.75, 1e-12, std::to_string(kind) + " " + std::to_string(unit));
    }
  }
}

}  // namespace
