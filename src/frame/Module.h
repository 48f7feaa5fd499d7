// The library's global objects, in the order they come to life. Members are
// built in declaration order and destroyed in reverse, which is the order
// load and unload must follow.

#ifndef LEXO_FRAME_MODULE_H_
#define LEXO_FRAME_MODULE_H_

#include "data/DataManager.h"
#include "frame/LexoApp.h"
#include "frame/ResourceStrings.h"
#include "labels/EnumInfos.h"
#include "north/GeoMagManager.h"
#include "translate/TranslateManager.h"
#include "units/UnitManager.h"

namespace _Lexo {

class CLexoModule {
 public:
  // Builds every object (the unit and north-reference tables load in their
  // constructors), then runs the application's start-up.
  CLexoModule();
  // Runs the application's shut-down, then destroys the objects in reverse.
  ~CLexoModule();
  CLexoModule(const CLexoModule&) = delete;
  CLexoModule& operator=(const CLexoModule&) = delete;

  // Lasts from the first object's construction to the end of start-up: the
  // load's resource string sources share one opened pack.
  lexo::CResourceLoad m_load;
  CLexoApp m_app;
  _Unit::CUnitManager m_units;
  _GeoMag::CGeoMagManager m_north;
  _Donnees::CEnumInfosManager m_labels;
  _Donnees::CDataManager m_data;
  _Translate::CTranslateManager m_translate;
};

// The library's single module, built when the library loads.
CLexoModule& TheModule();

}  // namespace _Lexo

#endif  // LEXO_FRAME_MODULE_H_
