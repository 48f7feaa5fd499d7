/*
 * Constructs the dictionaries and runs their loads in dependency order, falling back to a pack
 * without texts when no pack session can be made.
 */
#include "frame/Module.h"

#include <utility>

namespace lexo {
namespace frame {
namespace {

std::unique_ptr<PackEnv> DefaultPackEnv() noexcept {
  try {
    return std::make_unique<FilePackEnv>();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

CLexoModule::CLexoModule() noexcept : CLexoModule(DefaultPackEnv()) {}

CLexoModule::CLexoModule(std::unique_ptr<PackEnv> env) noexcept
    : m_env(std::move(env)),
      m_packs(m_env != nullptr ? *m_env : m_noPack),
      m_data(m_translate),
      m_labels(m_packs, &m_data) {
  // The labels take the data manager's address when constructed, so the link back can only be set
  // here, before either is loaded.
  m_data.SetLabels(&m_labels);
  m_units.Load(m_packs);
  m_north.Load(m_packs);
  m_data.Init(m_packs);
  if (m_data.IsLoaded()) m_labels.LoadEnumInfos();
  m_packs.EndLoad();
}

}  // namespace frame
}  // namespace lexo
