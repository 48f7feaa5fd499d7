// The fixed catalogue of data kinds and the string identifiers of their names.

#ifndef LEXO_DATA_DATA_CATALOGUE_H_
#define LEXO_DATA_DATA_CATALOGUE_H_

namespace _Donnees {

struct CatalogueRow {
  int kind;
  int group;
  const char* internalName;
};

// The 140 catalogue rows, ascending by kind.
const CatalogueRow* CatalogueBegin();
const CatalogueRow* CatalogueEnd();

// String identifiers of the long (20000 + kind) and short (10000 + kind)
// names of a catalogue kind; kinds 104 to 107 read exchanged identifiers.
unsigned LongNameId(int kind);
unsigned ShortNameId(int kind);

// Data-kind groups with a meaning of their own.
inline constexpr int kGroupLabelled = 25;  // values are codes with labels
inline constexpr int kGroupTwoState = 29;  // values are 0 and 1

}  // namespace _Donnees

#endif  // LEXO_DATA_DATA_CATALOGUE_H_
