/*
 * Walks the data, unit, north and label tables and gathers the string numbers they name, without
 * opening a pack. Each table appends to one vector, repeats included; the final step sorts it and
 * drops the repeats.
 */
#include "frame/PackIdentifiers.h"

#include <algorithm>

#include "data/DataCatalogue.h"
#include "labels/EnumTable.h"
#include "north/GeoMagManager.h"
#include "units/UnitTables.h"

namespace lexo {

std::vector<unsigned> PackIdentifiers() {
  std::vector<unsigned> ids;
  for (const _Donnees::CatalogueRow* row = _Donnees::CatalogueBegin(); row != _Donnees::CatalogueEnd(); ++row) {
    ids.push_back(_Donnees::LongNameId(row->kind));
    ids.push_back(_Donnees::ShortNameId(row->kind));
  }
  for (const _Unit::UnitRow* row = _Unit::UnitRowsBegin(); row != _Unit::UnitRowsEnd(); ++row) {
    if (row->shortNameId == 0) continue;  // a unit without names
    ids.push_back(row->shortNameId);
    // The row holds only the short name's number; the long name's lies a fixed offset above it.
    ids.push_back(row->shortNameId + _Unit::kLongNameIdOffset);
  }
  // The first group adds no number; the one after it gives kGroupNameIdBase + 1.
  for (int group = _Unit::kFirstGroup + 1; group <= _Unit::kLastGroup; ++group) {
    ids.push_back(_Unit::kGroupNameIdBase + static_cast<unsigned>(group - _Unit::kFirstGroup));
  }
  for (const _GeoMag::NorthRow* row = _GeoMag::NorthRowsBegin(); row != _GeoMag::NorthRowsEnd(); ++row) {
    ids.push_back(row->longNameId);
    ids.push_back(row->shortNameId);
  }
  for (const _Donnees::LabelRow* row = _Donnees::LabelRowsBegin(); row != _Donnees::LabelRowsEnd(); ++row) {
    // Sized by the row's piece count and refilled for each value of the row.
    std::vector<unsigned> shortIds(row->pieceCount), longIds(row->pieceCount);
    for (int value = row->first; value <= row->last; ++value) {
      _Donnees::LabelPieceIds(*row, value, shortIds.data(), longIds.data());
      ids.insert(ids.end(), shortIds.begin(), shortIds.end());
      ids.insert(ids.end(), longIds.begin(), longIds.end());
    }
  }
  for (unsigned id :
       {_Donnees::kTwoStateShort0, _Donnees::kTwoStateLong0, _Donnees::kTwoStateShort1, _Donnees::kTwoStateLong1}) {
    ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  // std::unique drops only equal neighbours, hence the sort before it: 7, 9, 7 becomes 7, 7, 9 and
  // then 7, 9.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

}  // namespace lexo
