// The north-reference interface: forwards to the module's north references.

#include "core/Guard.h"
#include "frame/Interfaces.h"
#include "frame/Module.h"

namespace _GeoMag {
namespace {

using lexo::Guarded;
using lexo::GuardedOrEmpty;

// Returned as const, so this interface can only read the north references.
const lexo::north::CNorthManager& North() { return lexo::frame::TheModule().m_north; }

// Every call is a guarded lookup. Names come back as a CString built inside the guard, empty if
// the operation throws, and the reverse lookups convert the host's string there as well.
class CGeoMagAPI final : public XLexoGeoMagAPI {
 public:
  CString GetGeoMagShortName(const int& reference) override {
    return GuardedOrEmpty([&] { return CString(North().GetGeoMagShortName(reference)); });
  }
  CString GetGeoMagLongName(const int& reference) override {
    return GuardedOrEmpty([&] { return CString(North().GetGeoMagLongName(reference)); });
  }
  CString GetGeoMagInternalName(const int& reference) override {
    return GuardedOrEmpty([&] { return CString(North().GetGeoMagInternalName(reference)); });
  }
  int GetGeoMagFromShortName(const CString& name) override {
    // A failure gives -1, so the host sees the same number whether the conversion or the lookup
    // threw.
    return Guarded(-1, [&] { return North().GetGeoMagFromShortName(name.GetStdString()); });
  }
  int GetGeoMagFromLongName(const CString& name) override {
    return Guarded(-1, [&] { return North().GetGeoMagFromLongName(name.GetStdString()); });
  }
  int GetGeoMagFromInternalName(const CString& name) override {
    return Guarded(-1, [&] { return North().GetGeoMagFromInternalName(name.GetStdString()); });
  }
  int GetGeoMagFromAnyName(const CString& name) override {
    return Guarded(-1, [&] { return North().GetGeoMagFromAnyName(name.GetStdString()); });
  }
};

CGeoMagAPI g_geoMagAPI;

}  // namespace

// Hands out the address of a static object without data members of its own; the host does not own
// it.
XLexoGeoMagAPI* TheGeoMagAPI() { return &g_geoMagAPI; }

}  // namespace _GeoMag
