// The unit conversion interface.

#include "core/Guard.h"
#include "frame/Interfaces.h"

namespace _Unit {
namespace {

class CUnitConversionAPI final : public XLexoUnitConversionAPI {
 public:
  CString GetBaseUnit(const int&) override { return CString(); }
  bool ToBase(const int&, double, double&) override { return false; }
  bool FromBase(const int&, double, double&) override { return false; }
  bool Convert(const int&, const int&, double, double&) override { return false; }
  int GetUnitGroupOfType(const int&) override { return NoUnitGroup; }
};

CUnitConversionAPI g_unitConversionAPI;

}  // namespace

XLexoUnitConversionAPI* TheUnitConversionAPI() { return &g_unitConversionAPI; }

}  // namespace _Unit
