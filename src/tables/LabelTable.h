// The fixed label table: which string identifiers compose the labels of
// every code of the labelled catalogue kinds.

#ifndef LEXO_TABLES_LABEL_TABLE_H_
#define LEXO_TABLES_LABEL_TABLE_H_

#include <cstddef>

namespace lexo {
namespace tables {

// Codes first..last of kind, each labelled by up to three pieces. When
// stepLast is set, the last piece of each list steps with the code (its
// identifier plus code - first); otherwise every code reads the same pieces.
struct LabelRow {
  int kind;
  int first;
  int last;
  unsigned char pieceCount;
  bool stepLast;
  unsigned short shortIds[3];
  unsigned short longIds[3];
};

// Rows in load order: kinds 62, 109, 110, 121, 123, 39, 58, 130, 137, 138,
// 142, each kind's rows in the order of its stored list.
const LabelRow* LabelRowsBegin();
const LabelRow* LabelRowsEnd();

// The piece identifiers of code value of row (first <= value <= last), into
// shortIds and longIds, row.pieceCount of each.
void LabelPieceIds(const LabelRow& row, int value, unsigned* shortIds, unsigned* longIds);

// Pieces of the two-state labels: value 0 and value 1.
inline constexpr unsigned kTwoStateShort0 = 4092;
inline constexpr unsigned kTwoStateLong0 = 4095;
inline constexpr unsigned kTwoStateShort1 = 4091;
inline constexpr unsigned kTwoStateLong1 = 4094;

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_LABEL_TABLE_H_
