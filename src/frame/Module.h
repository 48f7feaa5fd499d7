// The library's global objects. Members are declared in the order the load
// builds and fills them, and are destroyed in reverse, which is the order
// unload must follow.

#ifndef LEXO_FRAME_MODULE_H_
#define LEXO_FRAME_MODULE_H_

#include <memory>
#include <new>

#include "core/StringSource.h"
#include "dict/data/DataManager.h"
#include "dict/labels/LabelManager.h"
#include "dict/north/NorthManager.h"
#include "dict/translate/Registry.h"
#include "dict/units/UnitManager.h"

namespace lexo {
namespace frame {

class CLexoModule {
 public:
  // Builds every dictionary and loads each in turn, in declaration order:
  // the units and the north references (each through one opening of the
  // pack, closed after its load), the data kinds (through an opening they
  // keep) with the consistency pass, then, if the data-kind table is not
  // empty, the labels (which read the data kinds' groups). Then ends the
  // load's sharing of the pack. Texts come from env: by default the pack
  // beside the host executable.
  //
  // Never fails: a dictionary that cannot be filled for want of memory loads
  // what it can (names it could not read are empty, as with a missing pack)
  // and every call answers afterwards.
  CLexoModule() noexcept;
  explicit CLexoModule(std::unique_ptr<PackEnv> env) noexcept;
  CLexoModule(const CLexoModule&) = delete;
  CLexoModule& operator=(const CLexoModule&) = delete;

  // Where not even the pack session could be made: every opening reads
  // nothing.
  class NoPackEnv final : public PackEnv {
   public:
    std::unique_ptr<StringSource> OpenSource() override { return std::make_unique<NoTexts>(); }
  };

  // The pack session: one for the module's life, shared by every dictionary
  // (the session without texts if even that could not be made).
  std::unique_ptr<PackEnv> m_env;
  NoPackEnv m_noPack;
  PackEnv& m_packs;
  units::CUnitManager m_units;
  north::CNorthManager m_north;
  translate::CRegistry m_translate;
  data::CDataManager m_data;
  labels::CLabelManager m_labels;
};

// Where the library's single module lies: built there when the library
// loads (Entry.cpp). Known here so that every call reaches it without a call.
extern unsigned char g_moduleStorage[];

// The library's single module.
inline CLexoModule& TheModule() { return *std::launder(reinterpret_cast<CLexoModule*>(g_moduleStorage)); }

}  // namespace frame
}  // namespace lexo

#endif  // LEXO_FRAME_MODULE_H_
