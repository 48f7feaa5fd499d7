// The conversion of every unit into its base unit: the SI unit, spelled as
// Signal K spells it, that a value of the unit converts to.

#ifndef LEXO_TABLES_UNIT_CONVERSIONS_H_
#define LEXO_TABLES_UNIT_CONVERSIONS_H_

namespace lexo {
namespace tables {

// base = (value - originValue) * numerator / denominator + originBase.
// Factors are kept as the ratios the standards define (1852 / 3600 for the
// knot), so that values exact in the standard stay exact. Temperatures have
// an origin: K = (°F + 459.67) × 5/9 is written around the freezing point of
// water, K = (°F - 32) × 5/9 + 273.15, which keeps 32 °F = 273.15 K and
// 212 °F = 373.15 K exact both ways.
// The base unit's symbol is held in the row, so that the table is read-only
// data that the loader never relocates.
struct UnitConversionRow {
  int unit;
  char baseUnit[6];
  double numerator;
  double denominator;
  double originValue;
  double originBase;
};

// Every unit with a fixed conversion, ascending by unit. The no-unit entry,
// months and years have none, nor do the group members without a unit entry.
const UnitConversionRow* UnitConversionsBegin();
const UnitConversionRow* UnitConversionsEnd();

// Units that the standards define by each other: a value converts between
// the two by their own ratio (to = from × ratio), not through the base unit,
// so that a value exact in one is exact in the other.
struct UnitRatioRow {
  int from;
  int to;
  double ratio;
};
const UnitRatioRow* UnitRatiosBegin();
const UnitRatioRow* UnitRatiosEnd();

// The gradient group holds a slope twice: as a percentage of its tangent and
// as an angle. These two convert into each other through the tangent
// (100 % is 45°), although their base units differ.
inline constexpr int kGradientGroup = 10015;
inline constexpr int kSlopeTangentUnit = 48;  // Pourcentage
inline constexpr int kSlopeAngleUnit = 2;     // AngleDegre

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_UNIT_CONVERSIONS_H_
