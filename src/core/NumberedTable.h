// The numbered triples of a fixed table, built by one function out of line:
// the dictionaries that load one (units, north references) share one copy
// of the construction and its name indexes, rather than each its own
// inlined copy, so that a load runs through that code once.

#ifndef LEXO_CORE_NUMBERED_TABLE_H_
#define LEXO_CORE_NUMBERED_TABLE_H_

#include <map>
#include <memory>

#include "core/NameTriple.h"

namespace lexo {

// CNumberedTriples(std::move(table), limit), on the heap.
std::unique_ptr<const CNumberedTriples> MakeNumberedTriples(std::map<int, CNameTriple> table, int limit);

}  // namespace lexo

#endif  // LEXO_CORE_NUMBERED_TABLE_H_
