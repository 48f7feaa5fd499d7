// The library's application object: its start-up code runs once every
// global object of the library has been built.

#ifndef LEXO_FRAME_LEXO_APP_H_
#define LEXO_FRAME_LEXO_APP_H_

#include "frame/WinApp.h"

namespace lexo {
namespace data {
class CDataManager;
}
namespace labels {
class CLabelManager;
}

namespace frame {

class CLexoApp : public platform::CWinApp {
 public:
  CLexoApp(data::CDataManager* data, labels::CLabelManager* labels);

  // Loads the data kinds (and the two sample kinds), then, if the data-kind
  // table is not empty, the labels. Always succeeds.
  bool InitInstance() override;

 private:
  data::CDataManager* m_data;
  labels::CLabelManager* m_labels;
};

}  // namespace frame
}  // namespace lexo

#endif  // LEXO_FRAME_LEXO_APP_H_
