// The conversion table against the unit tables, the kind-to-group table
// against the catalogue, and the arithmetic at its edges. The constants
// themselves are checked through the host interface (tests/host/).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "dict/units/Conversion.h"
#include "lexo/Lexo.h"
#include "tables/Catalogue.h"
#include "tables/KindUnitGroups.h"
#include "tables/UnitConversions.h"
#include "tables/UnitTables.h"

namespace {

namespace tables = lexo::tables;
namespace units = lexo::units;

// The comparison runs both ways: a unit entry without a conversion fails unless it is one of the
// three named exceptions, and a conversion without a unit entry fails in the last loop. A new unit
// of variable length has to join the exceptions here.
TEST(ConversionTable, CoversEveryUnitWithAFixedConversion) {
  std::set<int> converted;
  int previous = 0;
  for (auto row = tables::UnitConversionsBegin(); row != tables::UnitConversionsEnd(); ++row) {
    // Starting from 0 also requires the first identifier to be positive.
    EXPECT_LT(previous, row->unit) << "ascending and unique";
    previous = row->unit;
    // The sign test alone would let infinity through, since it is greater than zero.
    EXPECT_TRUE(std::isfinite(row->numerator) && row->numerator > 0) << row->unit;
    EXPECT_TRUE(std::isfinite(row->denominator) && row->denominator > 0) << row->unit;
    EXPECT_STRNE(row->baseUnit, "") << row->unit;
    converted.insert(row->unit);
  }
  std::set<int> withEntry;
  for (auto row = tables::UnitRowsBegin(); row != tables::UnitRowsEnd(); ++row) withEntry.insert(row->unit);
  for (int unit : withEntry) {
    const bool none = unit == NoUnit || unit == 46 || unit == 47;  // months and years vary in length
    EXPECT_EQ(converted.count(unit), none ? 0u : 1u) << unit;
  }
  for (int unit : converted) EXPECT_EQ(withEntry.count(unit), 1u) << "no unit entry: " << unit;
}

// Gathers the distinct base units of each group's members, so one member converting to another
// base raises the count to two and fails.
TEST(ConversionTable, TheUnitsOfAGroupShareOneBaseUnit) {
  std::map<int, std::set<std::string>> bases;
  std::map<int, std::set<int>> members;
  for (auto row = tables::GroupMemberRowsBegin(); row != tables::GroupMemberRowsEnd(); ++row) {
    members[row->group].insert(row->unit);
    const std::string base = units::BaseUnit(row->unit);
    // A unit without a base unit adds nothing, so it does not disturb the count of a group whose
    // other members agree.
    if (!base.empty()) bases[row->group].insert(base);
  }
  for (int group = 10001; group <= tables::kLastGroup; ++group) {
    if (group == tables::kGradientGroup) continue;
    // Indexing the map creates an empty set for a group without rows, so a missing group shows up
    // as size 0 here.
    EXPECT_EQ(bases[group].size(), 1u) << group;
  }
  EXPECT_EQ(bases[NoUnitGroup].size(), 0u);
  // The gradient group is the one with two base units: its two members
  // convert through the tangent.
  EXPECT_EQ(members[tables::kGradientGroup], (std::set<int>{tables::kSlopeTangentUnit, tables::kSlopeAngleUnit}));
  EXPECT_EQ(bases[tables::kGradientGroup], (std::set<std::string>{"ratio", "rad"}));
}

// Walks both tables in step, so they must list the same kinds in the same order. The ASSERT stops
// the test before a shorter group table is read past its end.
TEST(KindUnitGroups, OneRowPerCatalogueKindWithAnExistingGroup) {
  auto row = tables::KindUnitGroupsBegin();
  for (auto kind = tables::CatalogueBegin(); kind != tables::CatalogueEnd(); ++kind, ++row) {
    ASSERT_NE(row, tables::KindUnitGroupsEnd());
    EXPECT_EQ(row->kind, kind->kind);
    EXPECT_GE(row->unitGroup, NoUnitGroup) << kind->kind;
    EXPECT_LE(row->unitGroup, tables::kLastGroup) << kind->kind;
    EXPECT_EQ(units::UnitGroupOfKind(kind->kind), row->unitGroup);
    // Labelled codes, two-state values and texts have no unit.
    if (kind->group == tables::kGroupLabelled || kind->group == tables::kGroupTwoState || kind->group == 17) {
      EXPECT_EQ(row->unitGroup, NoUnitGroup) << kind->kind;
    }
  }
  // Catches surplus rows: the walk ends with the catalogue, so a longer group table would leave
  // the row short of its end.
  EXPECT_EQ(row, tables::KindUnitGroupsEnd());
  for (int kind : {0, 38, 47, 145, -1, -3, DataTypeEnd, std::numeric_limits<int>::min()}) {
    EXPECT_EQ(units::UnitGroupOfKind(kind), NoUnitGroup) << kind;
  }
}

// The returned bool says whether the units convert, not whether the result is finite: NaN,
// infinity and overflow all come back with true.
TEST(Conversion, IeeeArithmeticAtTheEdges) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int unit : {2, 29, 33, 34, 48}) {
    double r = 0;
    ASSERT_TRUE(units::ToBase(unit, nan, r));
    EXPECT_TRUE(std::isnan(r)) << unit;
    ASSERT_TRUE(units::FromBase(unit, inf, r));
    EXPECT_EQ(r, inf) << unit;
    ASSERT_TRUE(units::ToBase(unit, -inf, r));
    EXPECT_EQ(r, -inf) << unit;
    ASSERT_TRUE(units::Convert(unit, unit, nan, r));
    EXPECT_TRUE(std::isnan(r)) << unit;
  }
  double r = 0;
  // A knot is 1.852 km/h, so about 1.8e308 becomes 3.3e308, beyond the range of a double.
  ASSERT_TRUE(units::Convert(29, 31, std::numeric_limits<double>::max(), r));  // knots to km/h overflows
  EXPECT_EQ(r, inf);
  // The arctangent levels off, so an infinite slope gives a finite 90 degrees.
  ASSERT_TRUE(units::Convert(tables::kSlopeTangentUnit, tables::kSlopeAngleUnit, inf, r));
  EXPECT_DOUBLE_EQ(r, 90);
  ASSERT_TRUE(units::Convert(tables::kSlopeTangentUnit, tables::kSlopeAngleUnit, nan, r));
  EXPECT_TRUE(std::isnan(r));
}

TEST(Conversion, OnlyTheGradientGroupCrossesBaseUnits) {
  double r = -1;
  // Percent and radians share the slope's units only through the group's degree.
  EXPECT_FALSE(units::Convert(tables::kSlopeTangentUnit, 5, 100, r));
  EXPECT_FALSE(units::Convert(3, tables::kSlopeTangentUnit, 60, r));
  EXPECT_FALSE(units::Convert(29, 7, 1, r));
  // One check serves the three refusals above: a refused conversion leaves the output as it was.
  EXPECT_EQ(r, -1);
  // The tangent of -45 degrees is -1, which is -100 in percent; the tolerance allows for rounding
  // in the tangent.
  ASSERT_TRUE(units::Convert(tables::kSlopeAngleUnit, tables::kSlopeTangentUnit, -45, r));
  EXPECT_NEAR(r, -100, 1e-12);
}

}  // namespace
