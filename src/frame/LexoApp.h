// The library's application object: its start-up code runs once every
// global object of the library has been built.

#ifndef LEXO_FRAME_LEXO_APP_H_
#define LEXO_FRAME_LEXO_APP_H_

#include "platform/WinApp.h"

namespace _Donnees {
class CDataManager;
class CEnumInfosManager;
}  // namespace _Donnees

namespace _Lexo {

class CLexoApp : public lexo::platform::CWinApp {
 public:
  CLexoApp(_Donnees::CDataManager* data, _Donnees::CEnumInfosManager* labels);

  // Loads the data kinds (and the two sample kinds), then, if the data-kind
  // table is not empty, the labels. Always succeeds.
  bool InitInstance() override;

 private:
  _Donnees::CDataManager* m_data;
  _Donnees::CEnumInfosManager* m_labels;
};

}  // namespace _Lexo

#endif  // LEXO_FRAME_LEXO_APP_H_
