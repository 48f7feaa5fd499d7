// The unit group in which the values of each catalogue data kind are shown.

#ifndef LEXO_TABLES_KIND_UNIT_GROUPS_H_
#define LEXO_TABLES_KIND_UNIT_GROUPS_H_

namespace lexo {
namespace tables {

struct KindUnitGroupRow {
  int kind;
  int unitGroup;  // NoUnitGroup (10000) for values without a unit
};

// The 140 catalogue kinds, ascending by kind.
const KindUnitGroupRow* KindUnitGroupsBegin();
const KindUnitGroupRow* KindUnitGroupsEnd();

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_KIND_UNIT_GROUPS_H_
