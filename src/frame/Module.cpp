#include "frame/Module.h"

#include <utility>

namespace lexo {
namespace frame {

CLexoModule::CLexoModule() : CLexoModule(std::make_unique<FilePackEnv>()) {}

// m_labels and m_data refer to members built after them; the references are
// only used from InitInstance on, once all of them exist.
CLexoModule::CLexoModule(std::unique_ptr<PackEnv> env)
    : m_env(std::move(env)),
      m_app(&m_data, &m_labels),
      m_units(*m_env),
      m_north(*m_env),
      m_labels(*m_env, &m_data),
      m_data(*m_env, &m_translate, &m_labels) {
  m_app.InitInstance();  // never fails: the library loads whatever happened
  m_env->EndLoad();
}

CLexoModule::~CLexoModule() { m_app.ExitInstance(); }

}  // namespace frame
}  // namespace lexo
