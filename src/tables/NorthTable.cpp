/*
 * Holds the north reference rows and hands them out as a begin/end pair, after a compile-time
 * check that every reference number can index a table of kNorthNumberLimit slots.
 */
#include "tables/NorthTable.h"

#include <iterator>

namespace lexo {
namespace tables {
namespace {

constexpr NorthRow kNorth[] = {
    {1, "RefNordGeo", 39011, 39001},
    {2, "RefNordMag", 39012, 39002},
};

constexpr bool ReferencesWithinLimit() {
  for (const NorthRow& row : kNorth) {
    if (row.reference < 0 || row.reference >= kNorthNumberLimit) return false;
  }
  return true;
}
static_assert(ReferencesWithinLimit(), "references are numbered from 0 to kNorthNumberLimit - 1");

}  // namespace

const NorthRow* NorthRowsBegin() { return std::begin(kNorth); }
const NorthRow* NorthRowsEnd() { return std::end(kNorth); }

}  // namespace tables
}  // namespace lexo
