/*
 * Flattens the catalogue, unit, north reference and label tables into one stream of entries, and
 * that stream into single string reads. One walker per dictionary builds each PackEntry and passes
 * it to the visitor; ForEachPackEntry picks a walker or runs all five, and ForEachPackRead and
 * PackIdentifiers build on it. The order of visits matters, since lastOfKind marks where a kind's
 * list is complete. Entries are temporaries or locals of the walkers, so a visitor must copy what
 * it keeps.
 */
#include "tables/PackSchema.h"

#include <algorithm>

#include "tables/Catalogue.h"
#include "tables/LabelTable.h"
#include "tables/NorthTable.h"
#include "tables/UnitTables.h"

namespace lexo {
namespace tables {
namespace {

using Visitor = std::function<void(const PackEntry&)>;

// Takes the long identifier before the short one, while PackEntry stores shortIds first; swapped
// arguments would still compile.
PackEntry NameEntry(Dictionary dictionary, int entry, const char* internalName, unsigned longId, unsigned shortId) {
  return PackEntry{dictionary, entry, 0, internalName, 1, {shortId}, {longId}, false};
}

void WalkGroups(const Visitor& visit) {
  // Starts one past kFirstGroup, which gets no entry, so the first name read is kGroupNameIdBase +
  // 1. The short identifier stays 0 and ForEachPackRead skips it.
  for (int group = kFirstGroup + 1; group <= kLastGroup; ++group) {
    const unsigned id = kGroupNameIdBase + static_cast<unsigned>(group - kFirstGroup);
    visit(PackEntry{Dictionary::kUnitGroups, group, 0, "", 1, {0}, {id}, false});
  }
}

void WalkUnits(const Visitor& visit) {
  for (const UnitRow* row = UnitRowsBegin(); row != UnitRowsEnd(); ++row) {
    if (row->shortNameId == 0) continue;  // a unit without names
    visit(NameEntry(Dictionary::kUnits, row->unit, row->internalName, row->shortNameId + kLongNameIdOffset,
                    row->shortNameId));
  }
}

void WalkNorth(const Visitor& visit) {
  for (const NorthRow* row = NorthRowsBegin(); row != NorthRowsEnd(); ++row) {
    visit(NameEntry(Dictionary::kNorth, row->reference, row->internalName, row->longNameId, row->shortNameId));
  }
}

void WalkData(const Visitor& visit) {
  for (const CatalogueRow* row = CatalogueBegin(); row != CatalogueEnd(); ++row) {
    PackEntry entry =
        NameEntry(Dictionary::kData, row->kind, row->internalName, LongNameId(row->kind), ShortNameId(row->kind));
    entry.group = row->group;
    visit(entry);
  }
}

// The internal name of catalogue kind kind; "" for any other.
const char* KindName(int kind) {
  for (const CatalogueRow* row = CatalogueBegin(); row != CatalogueEnd(); ++row) {
    if (row->kind == kind) return row->internalName;
  }
  return "";
}

// Takes the name ready-made, so that WalkLabels, already on the catalogue row, need not search for
// it. Any code but 0 gets the pieces of state 1; lastOfKind relies on code 1 being visited after
// code 0.
PackEntry TwoStateEntryNamed(int kind, const char* internalName, int code) {
  const unsigned shortId = code == 0 ? kTwoStateShort0 : kTwoStateShort1;
  const unsigned longId = code == 0 ? kTwoStateLong0 : kTwoStateLong1;
  return PackEntry{Dictionary::kLabels, kind, code, internalName, 1, {shortId}, {longId}, code == 1};
}

void WalkLabels(const Visitor& visit) {
  for (const CatalogueRow* row = CatalogueBegin(); row != CatalogueEnd(); ++row) {
    if (row->group != kGroupTwoState) continue;
    visit(TwoStateEntryNamed(row->kind, row->internalName, 0));
    visit(TwoStateEntryNamed(row->kind, row->internalName, 1));
  }
  // A kind's rows follow each other: its name is looked up once.
  const char* name = "";
  for (const LabelRow* row = LabelRowsBegin(); row != LabelRowsEnd(); ++row) {
    const LabelRow* next = row + 1;
    // The end test comes first, so next is not read past the last row. The flag is true once per
    // kind because LabelTable asserts that a kind's rows are adjacent.
    const bool lastRowOfKind = next == LabelRowsEnd() || next->kind != row->kind;
    if (row == LabelRowsBegin() || row[-1].kind != row->kind) name = KindName(row->kind);
    for (int value = row->first; value <= row->last; ++value) {
      PackEntry entry{Dictionary::kLabels, row->kind, value, name, row->pieceCount, {}, {}, false};
      // For kind 109, row 30..37 with pieces {514, 571} and {814, 871}, code 32 gives short 514,
      // 573 and long 814, 873.
      LabelPieceIds(*row, value, entry.shortIds, entry.longIds);
      // Last in walk order, not the highest code: kind 142 runs 0, 1, 4, 2, 3 and ends on 3.
      entry.lastOfKind = lastRowOfKind && value == row->last;
      visit(entry);
    }
  }
}

}  // namespace

PackEntry TwoStateEntry(int kind, int code) { return TwoStateEntryNamed(kind, KindName(kind), code); }

void ForEachPackEntry(Dictionary dictionary, const Visitor& visit) {
  switch (dictionary) {
    case Dictionary::kUnitGroups:
      return WalkGroups(visit);
    case Dictionary::kUnits:
      return WalkUnits(visit);
    case Dictionary::kNorth:
      return WalkNorth(visit);
    case Dictionary::kData:
      return WalkData(visit);
    case Dictionary::kLabels:
      return WalkLabels(visit);
  }
}

void ForEachPackEntry(const Visitor& visit) {
  for (Dictionary dictionary :
       {Dictionary::kUnitGroups, Dictionary::kUnits, Dictionary::kNorth, Dictionary::kData, Dictionary::kLabels}) {
    ForEachPackEntry(dictionary, visit);
  }
}

// Splits each entry into one read per piece: a two-piece label gives long 0, long 1, short 0,
// short 1.
void ForEachPackRead(const std::function<void(const PackRead&)>& visit) {
  ForEachPackEntry([&](const PackEntry& e) {
    if (e.dictionary == Dictionary::kUnitGroups) {
      visit(PackRead{e.longIds[0], e.dictionary, e.entry, Role::kGroupName, 0, 0});
      return;
    }
    const bool label = e.dictionary == Dictionary::kLabels;
    for (unsigned char i = 0; i < e.count; ++i) {
      visit(PackRead{e.longIds[i], e.dictionary, e.entry, label ? Role::kLongLabelPiece : Role::kLongName, e.code, i});
    }
    for (unsigned char i = 0; i < e.count; ++i) {
      visit(
          PackRead{e.shortIds[i], e.dictionary, e.entry, label ? Role::kShortLabelPiece : Role::kShortName, e.code, i});
    }
  });
}

std::vector<unsigned> PackIdentifiers() {
  std::vector<unsigned> ids;
  ForEachPackRead([&](const PackRead& read) { ids.push_back(read.id); });
  // std::unique drops only neighbouring duplicates, so the sort must come first; shared pieces
  // such as 198 are read for several kinds.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

const char* DictionaryName(Dictionary dictionary) {
  switch (dictionary) {
    case Dictionary::kUnitGroups:
      return "unit group";
    case Dictionary::kUnits:
      return "unit";
    case Dictionary::kNorth:
      return "north reference";
    case Dictionary::kData:
      return "data kind";
    case Dictionary::kLabels:
      return "label";
  }
  return "";
}

const char* RoleName(Role role) {
  switch (role) {
    case Role::kShortName:
      return "short name";
    case Role::kLongName:
      return "long name";
    case Role::kGroupName:
      return "group name";
    case Role::kShortLabelPiece:
      return "short label piece";
    case Role::kLongLabelPiece:
      return "long label piece";
  }
  // Reached only by a value that matches no enumerator.
  return "";
}

}  // namespace tables
}  // namespace lexo
