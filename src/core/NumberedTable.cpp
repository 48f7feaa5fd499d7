#include "core/NumberedTable.h"

#include <utility>

namespace lexo {

std::unique_ptr<const CNumberedTriples> MakeNumberedTriples(std::map<int, CNameTriple> table, int limit) {
  return std::make_unique<const CNumberedTriples>(std::move(table), limit);
}

}  // namespace lexo
