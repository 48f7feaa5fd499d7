// The fixed unit and unit-group tables.

#ifndef LEXO_TABLES_UNIT_TABLES_H_
#define LEXO_TABLES_UNIT_TABLES_H_

#include "lexo/Lexo.h"

namespace lexo {
namespace tables {

// The name is held in the row, so that the table is read-only data that the
// loader never relocates.
struct UnitRow {
  int unit;
  unsigned shortNameId;  // 0: the unit has no localized names
  char internalName[34];
};

struct GroupMemberRow {
  int group;
  int unit;
  bool displayed;
};

// Every unit number lies below this (the table is indexed by number).
inline constexpr int kUnitNumberLimit = 64;
inline constexpr int kFirstGroup = ::NoUnitGroup;  // the no-unit group, unnamed
inline constexpr int kLastGroup = 10017;
inline constexpr unsigned kGroupNameIdBase = 38000;  // group 10000 + n reads 38000 + n
inline constexpr unsigned kLongNameIdOffset = 1000;  // long name id = short name id + 1000

const UnitRow* UnitRowsBegin();
const UnitRow* UnitRowsEnd();
const GroupMemberRow* GroupMemberRowsBegin();
const GroupMemberRow* GroupMemberRowsEnd();

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_UNIT_TABLES_H_
