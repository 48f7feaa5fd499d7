// The module entry: the global objects and the library's only export.

#include "frame/Interfaces.h"
#include "frame/Module.h"

namespace _Lexo {
namespace {

// Built when the library is loaded, after the interface objects (which are
// constant data), destroyed when it is unloaded.
CLexoModule g_module;

class CLexoAPI final : public XLexoAPI {
 public:
  _Unit::XLexoUnitAPI* GetUnitAPI() override { return _Unit::TheUnitAPI(); }
  _GeoMag::XLexoGeoMagAPI* GetGeoMagAPI() override { return _GeoMag::TheGeoMagAPI(); }
  _Donnees::XLexoDataAPI* GetDataAPI() override { return _Donnees::TheDataAPI(); }
  _Translate::XTranslateAPI* GetTranslateAPI() override { return _Translate::TheTranslateAPI(); }
};

CLexoAPI g_rootAPI;

}  // namespace

CLexoModule& TheModule() { return g_module; }

}  // namespace _Lexo

extern "C" LEXO_EXPORT _Lexo::XLexoAPI* GetLexoAPI() { return &_Lexo::g_rootAPI; }
