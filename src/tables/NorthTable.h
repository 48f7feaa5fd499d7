// The fixed table of north references: geographic (1) and magnetic (2).

#ifndef LEXO_TABLES_NORTH_TABLE_H_
#define LEXO_TABLES_NORTH_TABLE_H_

namespace lexo {
namespace tables {

// A north reference and the string identifiers of its names.
struct NorthRow {
  int reference;
  const char* internalName;
  unsigned longNameId;
  unsigned shortNameId;
};

// Every reference number lies below this (the table is indexed by number).
inline constexpr int kNorthNumberLimit = 4;

const NorthRow* NorthRowsBegin();
const NorthRow* NorthRowsEnd();

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_NORTH_TABLE_H_
