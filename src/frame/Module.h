// The library's global objects, in the order they come to life. Members are
// built in declaration order and destroyed in reverse, which is the order
// load and unload must follow.

#ifndef LEXO_FRAME_MODULE_H_
#define LEXO_FRAME_MODULE_H_

#include <memory>

#include "core/StringSource.h"
#include "dict/data/DataManager.h"
#include "dict/labels/LabelManager.h"
#include "dict/north/NorthManager.h"
#include "dict/translate/Registry.h"
#include "dict/units/UnitManager.h"
#include "frame/LexoApp.h"

namespace lexo {
namespace frame {

class CLexoModule {
 public:
  // Builds every object (the unit and north-reference tables load in their
  // constructors), then runs the application's start-up, then ends the
  // load's sharing of the pack. Texts come from env: by default the pack
  // beside the host executable.
  CLexoModule();
  explicit CLexoModule(std::unique_ptr<PackEnv> env);
  // Runs the application's shut-down, then destroys the objects in reverse.
  ~CLexoModule();
  CLexoModule(const CLexoModule&) = delete;
  CLexoModule& operator=(const CLexoModule&) = delete;

  // The pack session: one for the module's life, shared by every dictionary.
  std::unique_ptr<PackEnv> m_env;
  CLexoApp m_app;
  units::CUnitManager m_units;
  north::CNorthManager m_north;
  labels::CLabelManager m_labels;
  data::CDataManager m_data;
  translate::CRegistry m_translate;
};

// The library's single module, built when the library loads.
CLexoModule& TheModule();

}  // namespace frame
}  // namespace lexo

#endif  // LEXO_FRAME_MODULE_H_
