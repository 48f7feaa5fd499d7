// The static interface objects handed to the host: the adapters that turn
// the module's dictionaries into the public slots.

#ifndef LEXO_FRAME_INTERFACES_H_
#define LEXO_FRAME_INTERFACES_H_

#include "lexo/Lexo.h"

namespace _Unit {
XLexoUnitAPI* TheUnitAPI();
XLexoUnitConversionAPI* TheUnitConversionAPI();
}  // namespace _Unit
namespace _GeoMag {
XLexoGeoMagAPI* TheGeoMagAPI();
}
namespace _Donnees {
XLexoDataAPI* TheDataAPI();
}
namespace _Translate {
XTranslateAPI* TheTranslateAPI();
}
namespace _SignalK {
XLexoSignalKAPI* TheSignalKAPI();
}
namespace _Lexo {
XLexoPackAPI* ThePackAPI();
}

#endif  // LEXO_FRAME_INTERFACES_H_
