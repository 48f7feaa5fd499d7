// The fixed catalogue of data kinds and the string identifiers of their names.

#ifndef LEXO_TABLES_CATALOGUE_H_
#define LEXO_TABLES_CATALOGUE_H_

#include <cstddef>

#include "lexo/Lexo.h"

namespace lexo {
namespace tables {

// The name is held in the row, so that the table is read-only data that the
// loader never relocates.
struct CatalogueRow {
  int kind;
  int group;
  char internalName[26];
};

// The number space of the catalogue: kinds 1 to 144, with four unused
// numbers; tables indexed by kind have one slot per number 0 to 144.
inline constexpr int kFirstType = 1;
inline constexpr int kLastType = 144;
inline constexpr int kCatalogueSlots = kLastType + 1;
inline constexpr int kUnusedTypes[] = {38, 47, 48, 49};
inline constexpr size_t kCatalogueSize = kLastType - kFirstType + 1 - sizeof(kUnusedTypes) / sizeof(kUnusedTypes[0]);

// "No data kind", the end of a walk.
inline constexpr int kDataTypeEnd = ::DataTypeEnd;

// The catalogue rows, ascending by kind.
const CatalogueRow* CatalogueBegin();
const CatalogueRow* CatalogueEnd();

// String identifiers of the long (20000 + kind) and short (10000 + kind)
// names of a catalogue kind; kinds 104 to 107 read exchanged identifiers.
unsigned LongNameId(int kind);
unsigned ShortNameId(int kind);

// Data-kind groups with a meaning of their own.
inline constexpr int kGroupLabelled = 25;  // values are codes with labels
inline constexpr int kGroupTwoState = 29;  // values are 0 and 1

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_CATALOGUE_H_
