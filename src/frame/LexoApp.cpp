#include "frame/LexoApp.h"

#include "dict/data/DataManager.h"
#include "dict/labels/LabelManager.h"

namespace lexo {
namespace frame {

CLexoApp::CLexoApp(data::CDataManager* data, labels::CLabelManager* labels) : m_data(data), m_labels(labels) {}

bool CLexoApp::InitInstance() {
  m_data->Init();
  // The label load reads the group of every data kind.
  if (m_data->IsLoaded()) m_labels->LoadEnumInfos();
  return CWinApp::InitInstance();
}

}  // namespace frame
}  // namespace lexo
