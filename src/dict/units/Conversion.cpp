/*
 * Converts values by a linear map up to a base unit and back down, with the rows found by binary
 * search in tables ordered by number. Convert takes the first route that fits: the same unit, then
 * a direct ratio, then the base unit. The unit group of a kind comes from a separate table
 * searched the same way, and no state is kept between calls.
 */
#include "dict/units/Conversion.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "lexo/Lexo.h"
#include "tables/KindUnitGroups.h"
#include "tables/UnitConversions.h"

namespace lexo {
namespace units {
namespace {

using tables::UnitConversionRow;

// The rows must be sorted by unit: lower_bound stops at the first row not below it, and the
// equality test rejects a number that falls in a gap.
const UnitConversionRow* Find(int unit) {
  const UnitConversionRow* end = tables::UnitConversionsEnd();
  const UnitConversionRow* row = std::lower_bound(tables::UnitConversionsBegin(), end, unit,
                                                  [](const UnitConversionRow& r, int u) { return r.unit < u; });
  return row != end && row->unit == unit ? row : nullptr;
}

// With originValue 32, numerator 5, denominator 9 and originBase 273.15, a value of 212 gives 180
// * 5 / 9 + 273.15 = 373.15. Down undoes the same steps in reverse.
double Up(const UnitConversionRow& row, double value) {
  return (value - row.originValue) * row.numerator / row.denominator + row.originBase;
}
double Down(const UnitConversionRow& row, double value) {
  return (value - row.originBase) * row.denominator / row.numerator + row.originValue;
}

}  // namespace

const char* BaseUnit(int unit) {
  const UnitConversionRow* row = Find(unit);
  return row != nullptr ? row->baseUnit : "";
}

bool ToBase(int unit, double value, double& result) {
  const UnitConversionRow* row = Find(unit);
  if (row == nullptr) return false;
  result = Up(*row, value);
  return true;
}

bool FromBase(int unit, double value, double& result) {
  const UnitConversionRow* row = Find(unit);
  if (row == nullptr) return false;
  result = Down(*row, value);
  return true;
}

bool Convert(int fromUnit, int toUnit, double value, double& result) {
  const UnitConversionRow* from = Find(fromUnit);
  const UnitConversionRow* to = Find(toUnit);
  if (from == nullptr || to == nullptr) return false;
  // Both pointers come from one table, so equal pointers mean the same unit, and the value returns
  // without rounding.
  if (from == to) {
    result = value;
    return true;
  }
  // A ratio row serves both directions, multiplying one way and dividing the other, and bypasses
  // the base unit and its origins.
  for (const tables::UnitRatioRow* pair = tables::UnitRatiosBegin(); pair != tables::UnitRatiosEnd(); ++pair) {
    if (pair->from == fromUnit && pair->to == toUnit) {
      result = value * pair->ratio;
      return true;
    }
    if (pair->from == toUnit && pair->to == fromUnit) {
      result = value / pair->ratio;
      return true;
    }
  }
  double base = Up(*from, value);
  // The two slope units have different bases, a tangent and an angle in radians, so they are
  // bridged here before the base units are compared.
  if (fromUnit == tables::kSlopeTangentUnit && toUnit == tables::kSlopeAngleUnit) {
    base = std::atan(base);
  } else if (fromUnit == tables::kSlopeAngleUnit && toUnit == tables::kSlopeTangentUnit) {
    base = std::tan(base);
  } else if (std::string_view(from->baseUnit) != to->baseUnit) {
    return false;
  }
  result = Down(*to, base);
  return true;
}

int UnitGroupOfKind(int kind) {
  const tables::KindUnitGroupRow* end = tables::KindUnitGroupsEnd();
  const tables::KindUnitGroupRow* row = std::lower_bound(
      tables::KindUnitGroupsBegin(), end, kind, [](const tables::KindUnitGroupRow& r, int k) { return r.kind < k; });
  return row != end && row->kind == kind ? row->unitGroup : NoUnitGroup;
}

}  // namespace units
}  // namespace lexo
