// The host example of the README, kept compiling and passing.
#include "lexo/Lexo.h"

int main() {
  _Lexo::XLexoAPI* lexo = GetLexoAPI();  // link with libLexo.so, or dlsym it
  _Donnees::XLexoDataAPI* data = lexo->GetDataAPI();
  CString sog = data->GetLongName(3, false);                          // "Speed over ground"
  int kind = data->GetTypeFromShortName("sog");                       // 3: names ignore letter case
  int mine = data->RegisterDataType("MyKind", 3, "My speed", "MYS");  // -3
  CString knots = lexo->GetUnitAPI()->GetUnitShortName(29);           // "kn"
  return (kind == 3 && mine < 0 && !sog.IsEmpty() && !knots.IsEmpty()) ? 0 : 1;
}
