// Conversions between units through their base units, and the unit group in
// which each data kind is shown.

#ifndef LEXO_DICT_UNITS_CONVERSION_H_
#define LEXO_DICT_UNITS_CONVERSION_H_

namespace lexo {
namespace units {

// The base unit of a unit, as Signal K spells it; "" when the unit has no
// fixed conversion (the no-unit entry, months, years, an unknown number).
const char* BaseUnit(int unit);

// Each answers false, leaving result untouched, for a unit without a
// conversion. The arithmetic is plain IEEE: a NaN stays a NaN, infinities
// convert as arithmetic does, nothing traps.
bool ToBase(int unit, double value, double& result);
bool FromBase(int unit, double value, double& result);

// True when both units convert to the same base unit, and for the two units
// of the gradient group, which convert through the slope's tangent.
bool Convert(int fromUnit, int toUnit, double value, double& result);

// The unit group of a catalogue data kind; NoUnitGroup for kinds whose
// values have no unit, for unknown numbers and for host kinds.
int UnitGroupOfKind(int kind);

}  // namespace units
}  // namespace lexo

#endif  // LEXO_DICT_UNITS_CONVERSION_H_
