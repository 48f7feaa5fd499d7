// The static interface objects handed to the host.

#ifndef LEXO_FRAME_INTERFACES_H_
#define LEXO_FRAME_INTERFACES_H_

#include "lexo/Lexo.h"

namespace _Unit {
XLexoUnitAPI* TheUnitAPI();
}
namespace _GeoMag {
XLexoGeoMagAPI* TheGeoMagAPI();
}
namespace _Donnees {
XLexoDataAPI* TheDataAPI();
}
namespace _Translate {
XTranslateAPI* TheTranslateAPI();
}

#endif  // LEXO_FRAME_INTERFACES_H_
