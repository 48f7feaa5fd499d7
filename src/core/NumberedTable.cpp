#include "core/NumberedTable.h"

#include <algorithm>
#include <utility>

namespace lexo {

std::unique_ptr<const CNumberedTriples> MakeNumberedTriples(NumberedRows rows, int limit) {
  const auto byNumber = [](const NumberedRows::value_type& a, const NumberedRows::value_type& b) {
    return a.first < b.first;
  };
  // Fixed tables come in order already; a stable sort keeps the first row of
  // a number ahead of any later one, which is then dropped.
  if (!std::is_sorted(rows.begin(), rows.end(), byNumber)) std::stable_sort(rows.begin(), rows.end(), byNumber);
  rows.erase(std::unique(rows.begin(), rows.end(),
                         [](const NumberedRows::value_type& a, const NumberedRows::value_type& b) {
                           return a.first == b.first;
                         }),
             rows.end());
  return std::make_unique<const CNumberedTriples>(std::move(rows), limit);
}

}  // namespace lexo
