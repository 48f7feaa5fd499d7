// The numbered triples of a fixed table, built by one function out of line:
// the dictionaries that load one (units, north references) share one copy
// of the construction and its name indexes, rather than each its own
// inlined copy, so that a load runs through that code once.

#ifndef LEXO_CORE_NUMBERED_TABLE_H_
#define LEXO_CORE_NUMBERED_TABLE_H_

#include <memory>

#include "core/NameTriple.h"

namespace lexo {

// The table of rows, given in any order (of two rows with one number, the
// first is kept), on the heap: a plain list rather than a tree, so that a
// load allocates nothing per entry beyond its names.
std::unique_ptr<const CNumberedTriples> MakeNumberedTriples(NumberedRows rows, int limit);

}  // namespace lexo

#endif  // LEXO_CORE_NUMBERED_TABLE_H_
