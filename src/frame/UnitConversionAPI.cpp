// The unit conversion interface: forwards to the conversion tables.

#include "core/Guard.h"
#include "dict/units/Conversion.h"
#include "frame/Interfaces.h"

namespace _Unit {
namespace {

using lexo::Guarded;
using lexo::GuardedOrEmpty;
namespace units = lexo::units;

// Calls free functions of the conversion tables and never goes through TheModule(), unlike the
// unit interface. Each bool comes from the table function, which also receives the caller's result
// by reference; nothing is written to result here.
class CUnitConversionAPI final : public XLexoUnitConversionAPI {
 public:
  CString GetBaseUnit(const int& unit) override {
    return GuardedOrEmpty([&] { return CString(units::BaseUnit(unit)); });
  }
  bool ToBase(const int& unit, double value, double& result) override {
    return Guarded(false, [&] { return units::ToBase(unit, value, result); });
  }
  bool FromBase(const int& unit, double value, double& result) override {
    return Guarded(false, [&] { return units::FromBase(unit, value, result); });
  }
  bool Convert(const int& fromUnit, const int& toUnit, double value, double& result) override {
    // Source unit first, target second; both are plain integers, so swapping them compiles and
    // asks for the inverse conversion.
    return Guarded(false, [&] { return units::Convert(fromUnit, toUnit, value, result); });
  }
  int GetUnitGroupOfType(const int& type) override {
    // NoUnitGroup is the fallback given to the guard.
    return Guarded(NoUnitGroup, [&] { return units::UnitGroupOfKind(type); });
  }
};

CUnitConversionAPI g_unitConversionAPI;

}  // namespace

XLexoUnitConversionAPI* TheUnitConversionAPI() { return &g_unitConversionAPI; }

}  // namespace _Unit
