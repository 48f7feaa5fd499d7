// The module entry: the global objects and the library's only export.

#include "frame/Interfaces.h"
#include "frame/Module.h"

namespace lexo {
namespace frame {
namespace {

// Built when the library is loaded, after the interface objects (which are
// constant data), destroyed when it is unloaded.
CLexoModule g_module;

}  // namespace

CLexoModule& TheModule() { return g_module; }

}  // namespace frame
}  // namespace lexo

namespace _Lexo {
namespace {

class CLexoAPI final : public XLexoAPI {
 public:
  _Unit::XLexoUnitAPI* GetUnitAPI() override { return _Unit::TheUnitAPI(); }
  _GeoMag::XLexoGeoMagAPI* GetGeoMagAPI() override { return _GeoMag::TheGeoMagAPI(); }
  _Donnees::XLexoDataAPI* GetDataAPI() override { return _Donnees::TheDataAPI(); }
  _Translate::XTranslateAPI* GetTranslateAPI() override { return _Translate::TheTranslateAPI(); }
  _Unit::XLexoUnitConversionAPI* GetUnitConversionAPI() override { return _Unit::TheUnitConversionAPI(); }
  _SignalK::XLexoSignalKAPI* GetSignalKAPI() override { return _SignalK::TheSignalKAPI(); }
  XLexoPackAPI* GetPackAPI() override { return ThePackAPI(); }
};

CLexoAPI g_rootAPI;

}  // namespace
}  // namespace _Lexo

extern "C" LEXO_EXPORT _Lexo::XLexoAPI* GetLexoAPI() { return &_Lexo::g_rootAPI; }
