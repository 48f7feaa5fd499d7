// A host linked with the installed library: prints a few names and exits 0
// when they are the English pack's.
#include <cstdio>
#include <cstring>

#include "lexo/Lexo.h"

int main() {
  _Lexo::XLexoAPI* lexo = GetLexoAPI();
  if (lexo == nullptr) return 1;
  CString sog = lexo->GetDataAPI()->GetLongName(3, false);
  CString knots = lexo->GetUnitAPI()->GetUnitShortName(29);
  int kind = lexo->GetDataAPI()->GetTypeFromShortName("sog");
  std::printf("%s|%s|%d\n", sog.GetString(), knots.GetString(), kind);
  return (std::strcmp(sog.GetString(), "Speed over ground") == 0 && std::strcmp(knots.GetString(), "kn") == 0 &&
          kind == 3)
             ? 0
             : 1;
}
