// The number space of the catalogue: its walks and a second numbering of 40
// values. Fixed functions of their argument: they never see host kinds.

#ifndef LEXO_TABLES_NUMBERING_H_
#define LEXO_TABLES_NUMBERING_H_

#include "tables/Catalogue.h"

namespace lexo {
namespace tables {

// Steps type to the next (previous) catalogue kind, skipping the unused
// numbers; a step that leaves 1..144 sets type to kDataTypeEnd. Returns the
// value reached before that replacement.
int GetNextType(int& type);
int GetPreviousType(int& type);

// The kind named by a secondary number 1..40; kDataTypeEnd otherwise.
int GetTypeFromSecondaryNumber(int number);
// The secondary number of a kind; 1 for a kind without one.
int GetSecondaryNumberFromType(int kind);
bool HasSecondaryNumber(int kind);

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_NUMBERING_H_
