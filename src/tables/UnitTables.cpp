/*
 * Holds two constant tables, one row per unit and one row per membership of a unit in a group, and
 * hands each out as a begin and end pointer for callers to walk. Membership is kept apart from the
 * unit rows because a unit can sit in more than one group: unit 2 is in 10001 and 10015, unit 48
 * in 10013 and 10015. The rows are constexpr, so the checks below run over them during the build,
 * and a row that breaks the order or a range stops compilation.
 */
#include "tables/UnitTables.h"

#include <cstddef>

namespace lexo {
namespace tables {
namespace {

// Unit id, short-name string id (long name: plus 1000; 0: no names),
// internal name; ascending by id.
constexpr UnitRow kUnits[] = {
    {1, 0, "PasDUnite"},
    {2, 21000, "AngleDegre"},
    {3, 21001, "AngleMinute"},
    {4, 21002, "AngleSeconde"},
    {5, 21003, "AngleRadian"},
    {6, 21010, "DistCentimetre"},
    {7, 21011, "DistMetre"},
    {8, 21012, "DistKilometre"},
    {9, 21013, "DistMileUS"},
    {10, 21014, "DistMileNautique"},
    {11, 21015, "DistBrasse"},
    {12, 21016, "DistPouce"},
    {13, 21017, "DistPied"},
    {15, 21050, "SurfMetre2"},
    {16, 21051, "SurfKilometre2"},
    {17, 21052, "SurfMileUS2"},
    {18, 21053, "SurfMileNautique2"},
    {19, 21055, "SurfPied2"},
    {20, 21056, "SurfHectare"},
    {21, 21057, "SurfAre"},
    {24, 21100, "PressionMilliBar"},
    {25, 21101, "PressionBar"},
    {26, 21102, "PressionPascal"},
    {27, 21103, "PressionPouceDeMercure"},
    {28, 21104, "PressionMillimetreDeMercure"},
    {29, 21120, "VitesseNoeud"},
    {30, 21121, "VitesseMetreSeconde"},
    {31, 21122, "VitesseKilometreHeure"},
    {32, 21123, "VitesseUSMileHeure"},
    {33, 21200, "TempCelsius"},
    {34, 21201, "TempFarenheit"},
    {35, 21220, "VolumeLitre"},
    {36, 21221, "VolumeGallon"},
    {37, 21222, "VolumeGallonCanadien"},
    {38, 21240, "FluxLitreParHeure"},
    {39, 21241, "FluxGallonParHeure"},
    {40, 21242, "FluxGallonCanadienParHeure"},
    {41, 21260, "ConsoElecVoltParHeure"},
    {42, 21270, "DureeSeconde"},
    {43, 21271, "DureeMinute"},
    {44, 21272, "DureeHeure"},
    {45, 21273, "DureeJour"},
    {46, 21274, "DureeMois"},
    {47, 21275, "DureeAnnee"},
    {48, 21300, "Pourcentage"},
    {49, 21301, "Volt"},
    {50, 21310, "VitAngDegParMin"},
    {52, 21312, "ConcentrationMilligrammeParMetre3"},
    {53, 21313, "ConcentrationGrammeParMetre3"},
    {54, 21314, "ConcentrationMilligrammeParLitre"},
    {55, 21315, "ConcentrationGrammeParLitre"},
};

// Group, member unit, displayed; each group's members in the order they are
// added. Units 14 and 51 are members without a unit entry.
constexpr GroupMemberRow kGroupMembers[] = {
    {10000, 1, false}, {10001, 2, true},  {10001, 3, false}, {10001, 4, false},  {10001, 5, false}, {10002, 8, true},
    {10002, 9, true},  {10002, 10, true}, {10002, 7, true},  {10002, 14, false}, {10003, 7, true},  {10003, 13, true},
    {10003, 11, true}, {10004, 7, true},  {10004, 13, true}, {10004, 6, true},   {10004, 12, true}, {10005, 15, true},
    {10005, 16, true}, {10005, 17, true}, {10005, 18, true}, {10005, 19, true},  {10005, 20, true}, {10005, 21, true},
    {10006, 24, true}, {10006, 25, true}, {10006, 26, true}, {10006, 27, true},  {10006, 28, true}, {10007, 29, true},
    {10007, 30, true}, {10007, 31, true}, {10007, 32, true}, {10008, 33, true},  {10008, 34, true}, {10009, 35, true},
    {10009, 36, true}, {10009, 37, true}, {10010, 38, true}, {10010, 39, true},  {10010, 40, true}, {10011, 41, true},
    {10012, 42, true}, {10012, 43, true}, {10012, 44, true}, {10012, 45, true},  {10012, 46, true}, {10012, 47, true},
    {10013, 48, true}, {10014, 49, true}, {10015, 48, true}, {10015, 2, true},   {10016, 50, true}, {10016, 51, true},
    {10017, 52, true}, {10017, 53, true}, {10017, 54, true}, {10017, 55, true},
};

// Compares each row with the one before it. Equal numbers fail too, so a unit cannot be listed
// twice. Gaps pass, as from 13 to 15, so a unit's number is not its row index: unit 15 is at index
// 13.
constexpr bool UnitsAscend() {
  for (size_t i = 1; i < sizeof(kUnits) / sizeof(kUnits[0]); ++i) {
    if (kUnits[i - 1].unit >= kUnits[i].unit) return false;
  }
  return true;
}
// Checks the group number alone, both ends included. The member unit is not looked up in kUnits,
// which is why 14 and 51 pass.
constexpr bool MembersInNamedGroups() {
  for (const GroupMemberRow& row : kGroupMembers) {
    if (row.group < kFirstGroup || row.group > kLastGroup) return false;
  }
  return true;
}
// The limit itself is excluded: 63 is the highest number accepted, and a row for unit 64 would
// need kUnitNumberLimit raised first.
constexpr bool UnitsWithinLimit() {
  for (const UnitRow& row : kUnits) {
    if (row.unit < 0 || row.unit >= kUnitNumberLimit) return false;
  }
  return true;
}
static_assert(UnitsAscend(), "unit rows ascend by unit");
static_assert(UnitsWithinLimit(), "units are numbered from 0 to kUnitNumberLimit - 1");
static_assert(MembersInNamedGroups(), "members belong to the groups 10000 to 10017");

}  // namespace

const UnitRow* UnitRowsBegin() { return kUnits; }
// One past the last row, computed from the array's size, so an added row is picked up without
// another edit.
const UnitRow* UnitRowsEnd() { return kUnits + sizeof(kUnits) / sizeof(kUnits[0]); }
// A group's rows are adjacent and their order carries meaning: walking 10002 gives units 8, 9, 10,
// 7, then 14, which is not displayed.
const GroupMemberRow* GroupMemberRowsBegin() { return kGroupMembers; }
const GroupMemberRow* GroupMemberRowsEnd() { return kGroupMembers + sizeof(kGroupMembers) / sizeof(kGroupMembers[0]); }

}  // namespace tables
}  // namespace lexo
