#include "frame/LexoApp.h"

#include "data/DataManager.h"
#include "labels/EnumInfos.h"

namespace _Lexo {

CLexoApp::CLexoApp(_Donnees::CDataManager* data, _Donnees::CEnumInfosManager* labels)
    : CWinApp(nullptr), m_data(data), m_labels(labels) {}

bool CLexoApp::InitInstance() {
  m_data->Init();
  // The label load reads the group of every data kind.
  if (m_data->IsLoaded()) m_labels->LoadEnumInfos();
  return CWinApp::InitInstance();
}

}  // namespace _Lexo
