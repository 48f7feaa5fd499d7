#include "frame/Module.h"

namespace _Lexo {

// m_labels and m_data refer to members built after them; the references are
// only used from InitInstance on, once all of them exist.
CLexoModule::CLexoModule() : m_app(&m_data, &m_labels), m_labels(&m_data), m_data(&m_translate, &m_labels) {
  m_app.InitInstance();  // never fails: the library loads whatever happened
  m_load.End();
}

CLexoModule::~CLexoModule() { m_app.ExitInstance(); }

}  // namespace _Lexo
