// The number space of the catalogue: its walks and a second numbering of 40
// values. Fixed functions of their argument: they never see host kinds.

#ifndef LEXO_DATA_NUMBERING_H_
#define LEXO_DATA_NUMBERING_H_

namespace _Donnees {

inline constexpr int kDataTypeEnd = 32000;
inline constexpr int kFirstType = 1;
inline constexpr int kLastType = 144;

// Steps type to the next (previous) catalogue kind, skipping the unused
// numbers; a step that leaves 1..144 sets type to kDataTypeEnd. Returns the
// value reached before that replacement.
int GetNextType(int& type);
int GetPreviousType(int& type);

// Whether kind is one of the 140 catalogue kinds.
bool IsCatalogueType(int kind);

// The kind named by a secondary number 1..40; kDataTypeEnd otherwise.
int GetTypeFromSecondaryNumber(int number);
// The secondary number of a kind; 1 for a kind without one.
int GetSecondaryNumberFromType(int kind);
bool HasSecondaryNumber(int kind);

}  // namespace _Donnees

#endif  // LEXO_DATA_NUMBERING_H_
