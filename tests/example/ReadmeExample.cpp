// The host example of the README, kept compiling and passing with any pack.
#include "lexo/Lexo.h"

int main() {
  _Lexo::XLexoAPI* lexo = GetLexoAPI();  // link with libLexo.so, or dlsym it
  _Donnees::XLexoDataAPI* data = lexo->GetDataAPI();
  int sog = data->GetTypeFromInternalName("VitFond");                 // 3, in every language
  CString name = data->GetLongName(sog, false);                       // "Speed over ground" in English
  int kind = data->GetTypeFromShortName(data->GetShortName(sog));     // 3: and back, ignoring case
  int mine = data->RegisterDataType("MyKind", 3, "My speed", "MYS");  // -3
  CString knots = lexo->GetUnitAPI()->GetUnitShortName(29);           // "kn" in English
  return (sog == 3 && kind == 3 && mine < 0 && !name.IsEmpty() && !knots.IsEmpty()) ? 0 : 1;
}
