#include "tables/LabelTable.h"

namespace lexo {
namespace tables {
namespace {

// Shared pieces: "not defined" (short 198, long 199).
constexpr LabelRow kRows[] = {
    // 62 QualGPS: GGA fix quality.
    {62, 0, 8, 1, true, {401}, {431}},
    // 109 TypeBateau: ship and cargo type; category piece, then hazard
    // category (531/831 with 522..525/822..825) or "no additional info" (530/830).
    {109, 30, 37, 2, true, {514, 571}, {814, 871}},
    {109, 50, 59, 1, true, {591}, {891}},
    {109, 21, 24, 3, true, {513, 531, 522}, {813, 831, 822}},
    {109, 20, 20, 1, false, {513}, {813}},
    {109, 29, 29, 2, false, {513, 530}, {813, 830}},
    {109, 41, 44, 3, true, {515, 531, 522}, {815, 831, 822}},
    {109, 40, 40, 1, false, {515}, {815}},
    {109, 49, 49, 2, false, {515, 530}, {815, 830}},
    {109, 61, 64, 3, true, {517, 531, 522}, {817, 831, 822}},
    {109, 60, 60, 1, false, {517}, {817}},
    {109, 69, 69, 2, false, {517, 530}, {817, 830}},
    {109, 71, 74, 3, true, {518, 531, 522}, {818, 831, 822}},
    {109, 70, 70, 1, false, {518}, {818}},
    {109, 79, 79, 2, false, {518, 530}, {818, 830}},
    {109, 81, 84, 3, true, {519, 531, 522}, {819, 831, 822}},
    {109, 80, 80, 1, false, {519}, {819}},
    {109, 89, 89, 2, false, {519, 530}, {819, 830}},
    {109, 91, 94, 3, true, {520, 531, 522}, {820, 831, 822}},
    {109, 90, 90, 1, false, {520}, {820}},
    {109, 99, 99, 2, false, {520, 530}, {820, 830}},
    // 110 StatutNavigation: AIS navigational status; 9..15 not defined.
    {110, 0, 8, 1, true, {1101}, {1121}},
    {110, 9, 15, 1, false, {198}, {199}},
    // 121 PrecisionPosition: AIS position accuracy.
    {121, 0, 1, 1, true, {1151}, {1161}},
    // 123 TypeTarget: several codes share a label; -1 and 12 read the shared
    // pieces the other way round.
    {123, -1, -1, 1, false, {199}, {198}},
    {123, 1, 2, 1, false, {201}, {201}},
    {123, 3, 3, 1, false, {202}, {202}},
    {123, 4, 4, 1, false, {201}, {201}},
    {123, 5, 8, 1, false, {203}, {203}},
    {123, 9, 9, 1, false, {205}, {205}},
    {123, 10, 10, 1, false, {207}, {207}},
    {123, 11, 11, 1, false, {205}, {205}},
    {123, 12, 12, 1, false, {199}, {198}},
    // 39 ChalutType.
    {39, 4, 5, 1, false, {199}, {199}},
    // 58 NatureDetresse: DSC nature of distress.
    {58, 100, 127, 1, true, {2012}, {3012}},
    // 130 StatutTarget.
    {130, 0, 0, 1, false, {198}, {199}},
    {130, 1, 3, 1, true, {4001}, {4026}},
    // 137 StatutDangerTarget.
    {137, 0, 0, 1, false, {198}, {199}},
    {137, 1, 2, 1, true, {5001}, {5101}},
    // 138 TypeAcquisitionTarget.
    {138, 0, 0, 1, false, {198}, {199}},
    {138, 1, 3, 1, true, {5201}, {5221}},
    // 142 CanalAIS: stored order 0, 1, 4, 2, 3.
    {142, 0, 0, 1, false, {198}, {199}},
    {142, 1, 1, 1, false, {5251}, {5241}},
    {142, 4, 4, 1, false, {5252}, {5242}},
    {142, 2, 2, 1, false, {5253}, {5243}},
    {142, 3, 3, 1, false, {5254}, {5244}},
};

constexpr size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// One to three pieces, codes first..last in order, and the rows of one kind
// side by side (the load stores a kind's list when its last row is read).
constexpr bool RowsAreWellFormed() {
  for (size_t i = 0; i < kRowCount; ++i) {
    const LabelRow& row = kRows[i];
    if (row.pieceCount < 1 || row.pieceCount > 3 || row.first > row.last) return false;
    if (i == 0 || kRows[i - 1].kind == row.kind) continue;
    for (size_t j = 0; j + 1 < i; ++j) {
      if (kRows[j].kind == row.kind) return false;
    }
  }
  return true;
}
static_assert(RowsAreWellFormed(), "label rows: 1 to 3 pieces, first <= last, a kind's rows together");

}  // namespace

const LabelRow* LabelRowsBegin() { return kRows; }
const LabelRow* LabelRowsEnd() { return kRows + kRowCount; }

void LabelPieceIds(const LabelRow& row, int value, unsigned* shortIds, unsigned* longIds) {
  for (size_t i = 0; i < row.pieceCount; ++i) {
    shortIds[i] = row.shortIds[i];
    longIds[i] = row.longIds[i];
  }
  if (row.stepLast) {
    const auto offset = static_cast<unsigned>(value - row.first);
    shortIds[row.pieceCount - 1] += offset;
    longIds[row.pieceCount - 1] += offset;
  }
}

}  // namespace tables
}  // namespace lexo
