// A host of the library for the Signal K tests: converts values given in
// their base unit (as a Signal K server gives them) into units.
//   lexo_from_base UNIT VALUE [UNIT VALUE ...]
// prints one result per pair, to 17 significant digits; exit 1 when a unit
// has no conversion, 2 on a usage error.

#include <cstdio>
#include <cstdlib>

#include "lexo/Lexo.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: lexo_from_base UNIT VALUE [UNIT VALUE ...]\n");
    return 2;
  }
  _Unit::XLexoUnitConversionAPI& conversions = *GetLexoAPI()->GetUnitConversionAPI();
  for (int i = 1; i + 1 < argc; i += 2) {
    const int unit = std::atoi(argv[i]);
    double result = 0;
    if (!conversions.FromBase(unit, std::strtod(argv[i + 1], nullptr), result)) {
      std::fprintf(stderr, "unit %d has no conversion\n", unit);
      return 1;
    }
    std::printf("%.17g\n", result);
  }
  return 0;
}
