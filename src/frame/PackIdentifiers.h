// The string identifiers the library reads from a language pack.

#ifndef LEXO_FRAME_PACK_IDENTIFIERS_H_
#define LEXO_FRAME_PACK_IDENTIFIERS_H_

#include <vector>

namespace lexo {

// Every identifier the dictionaries read while the library loads (data-kind,
// unit, group and north-reference names, every label piece, the two-state
// pieces), ascending, each once. For tools that read a pack as the library
// would: benchmarks, the fuzz target.
std::vector<unsigned> PackIdentifiers();

}  // namespace lexo

#endif  // LEXO_FRAME_PACK_IDENTIFIERS_H_
