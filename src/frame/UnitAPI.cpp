// The unit interface: forwards to the module's unit dictionary.

#include "core/Guard.h"
#include "frame/Interfaces.h"
#include "frame/Module.h"

namespace _Unit {
namespace {

using lexo::Guarded;
using lexo::GuardedOrEmpty;

// Const access: this interface can query the dictionary but not change it. Each method calls it
// within its guard, so a failure to reach the module is handled like a failed query.
const lexo::units::CUnitManager& Units() { return lexo::frame::TheModule().m_units; }

class CUnitAPI final : public XLexoUnitAPI {
 public:
  CString GetGroupName(const int& group) override {
    return GuardedOrEmpty([&] { return CString(Units().GetGroupName(group)); });
  }
  CString GetUnitShortName(const int& unit) override {
    return GuardedOrEmpty([&] { return CString(Units().GetUnitShortName(unit)); });
  }
  CString GetUnitLongName(const int& unit) override {
    return GuardedOrEmpty([&] { return CString(Units().GetUnitLongName(unit)); });
  }
  CString GetUnitInternalName(const int& unit) override {
    return GuardedOrEmpty([&] { return CString(Units().GetUnitInternalName(unit)); });
  }
  int GetUnitFromShortName(const CString& name) override {
    // All four searches by name hand Guarded -1 as their fallback, so 0 must not be read as a
    // failure.
    return Guarded(-1, [&] { return Units().GetUnitFromShortName(name.GetStdString()); });
  }
  int GetUnitFromLongName(const CString& name) override {
    return Guarded(-1, [&] { return Units().GetUnitFromLongName(name.GetStdString()); });
  }
  int GetUnitFromInternalName(const CString& name) override {
    return Guarded(-1, [&] { return Units().GetUnitFromInternalName(name.GetStdString()); });
  }
  int GetUnitFromAnyName(const CString& name) override {
    return Guarded(-1, [&] { return Units().GetUnitFromAnyName(name.GetStdString()); });
  }

  // The array is emptied before the guarded part, so old entries are gone even if the query fails
  // at once. Units are then added one by one in the dictionary's order; a failure at the third
  // would leave the first two in place. The cast is there because the array holds unsigned
  // numbers.
  void GetUnitsOfGroup(const int& group, CUIntArray& units) override {
    units.RemoveAll();
    Guarded([&] {
      const int count = Units().GetGroupUnitCount(group);
      for (int i = 0; i < count; ++i) units.Add(static_cast<unsigned int>(Units().GetGroupUnitAt(group, i)));
    });
  }
  std::list<int> GetGroupsOfUnit(const int& unit) override {
    // The fallback is an empty list, the same type as the lambda's result.
    return Guarded(std::list<int>(), [&] { return Units().GetGroupsOfUnit(unit); });
  }
  bool IsUnitInGroup(const int& unit, const int& group) override {
    return Guarded(false, [&] { return Units().IsUnitInGroup(unit, group); });
  }
  bool IsUnitDisplayedInGroup(const int& unit, const int& group) override {
    return Guarded(false, [&] { return Units().IsUnitDisplayedInGroup(unit, group); });
  }
};

CUnitAPI g_unitAPI;

}  // namespace

// Returns the one static object, which the caller must not delete.
XLexoUnitAPI* TheUnitAPI() { return &g_unitAPI; }

}  // namespace _Unit
