// Every string identifier the library reads from the pack while it loads,
// each once, in ascending order: the floor of the load and the keys of the
// gettext catalog it is compared with.

#ifndef LEXO_BENCH_PACK_IDS_H_
#define LEXO_BENCH_PACK_IDS_H_

#include <set>
#include <vector>

#include "data/DataCatalogue.h"
#include "labels/EnumTable.h"
#include "units/UnitTables.h"

namespace lexo_bench {

inline std::vector<unsigned> PackIds() {
  std::set<unsigned> ids;
  for (const _Donnees::CatalogueRow* row = _Donnees::CatalogueBegin(); row != _Donnees::CatalogueEnd(); ++row) {
    ids.insert(_Donnees::LongNameId(row->kind));
    ids.insert(_Donnees::ShortNameId(row->kind));
  }
  for (const _Unit::UnitRow* row = _Unit::UnitRowsBegin(); row != _Unit::UnitRowsEnd(); ++row) {
    if (row->shortNameId == 0) continue;
    ids.insert(row->shortNameId);
    ids.insert(row->shortNameId + _Unit::kLongNameIdOffset);
  }
  for (int group = _Unit::kFirstGroup + 1; group <= _Unit::kLastGroup; ++group) {
    ids.insert(_Unit::kGroupNameIdBase + static_cast<unsigned>(group - _Unit::kFirstGroup));
  }
  for (unsigned id : {39001u, 39002u, 39011u, 39012u}) ids.insert(id);  // north references
  for (const _Donnees::LabelRow* row = _Donnees::LabelRowsBegin(); row != _Donnees::LabelRowsEnd(); ++row) {
    for (int value = row->first; value <= row->last; ++value) {
      for (unsigned i = 0; i < row->pieceCount; ++i) {
        const bool stepped = row->stepLast && i + 1 == row->pieceCount;
        const auto offset = stepped ? static_cast<unsigned>(value - row->first) : 0u;
        ids.insert(row->shortIds[i] + offset);
        ids.insert(row->longIds[i] + offset);
      }
    }
  }
  for (unsigned id : {_Donnees::kTwoStateShort0, _Donnees::kTwoStateLong0, _Donnees::kTwoStateShort1,
                      _Donnees::kTwoStateLong1}) {
    ids.insert(id);
  }
  return std::vector<unsigned>(ids.begin(), ids.end());
}

}  // namespace lexo_bench

#endif  // LEXO_BENCH_PACK_IDS_H_
