// The three names of one dictionary entry.

#ifndef LEXO_CORE_NAME_TRIPLE_H_
#define LEXO_CORE_NAME_TRIPLE_H_

#include <string>
#include <utility>
#include <vector>

#include "core/Check.h"
#include "core/NameIndex.h"

namespace lexo {

// Held in this order; wherever a long and a short name travel together, the
// long one comes first.
struct CNameTriple {
  std::string internalName;
  std::string longName;
  std::string shortName;
};

// Reverse lookups over a table from number to triple that is complete before
// the first lookup (its triples never move or change). They answer what a
// scan of the numbers in ascending order answers, the first match winning:
// by one name ignoring case, or by any of the three names exactly.
class CTripleIndex {
 public:
  template <class Map>
  explicit CTripleIndex(const Map& table) {
    for (CNameIndex<int>* index : {&m_internal, &m_long, &m_short}) index->Reserve(table.size());
    m_any.Reserve(3 * table.size());
    for (const auto& [number, triple] : table) {
      m_internal.Insert(triple.internalName, number);
      m_long.Insert(triple.longName, number);
      m_short.Insert(triple.shortName, number);
      // Which of a number's names matches makes no difference to the answer.
      m_any.Insert(triple.internalName, number);
      m_any.Insert(triple.longName, number);
      m_any.Insert(triple.shortName, number);
    }
  }

  // The first number whose chosen name equals name ignoring case, or notFound.
  int FirstWithNameNoCase(std::string CNameTriple::*field, const std::string& name, int notFound) const {
    const CNameIndex<int>& index = field == &CNameTriple::internalName ? m_internal
                                   : field == &CNameTriple::longName   ? m_long
                                                                       : m_short;
    const int* number = index.Find(std::string_view(name));
    return number == nullptr ? notFound : *number;
  }

  // The first number of which name is exactly the internal, long or short
  // name, or notFound.
  int FirstWithAnyName(const std::string& name, int notFound) const {
    const int* number = m_any.Find(CNameKey(name, NameMatch::kExact));
    return number == nullptr ? notFound : *number;
  }

 private:
  CNameIndex<int> m_internal{NameMatch::kNoCase};
  CNameIndex<int> m_long{NameMatch::kNoCase};
  CNameIndex<int> m_short{NameMatch::kNoCase};
  CNameIndex<int> m_any{NameMatch::kExact};
};

// Numbered triples in ascending order of number, each number once.
using NumberedRows = std::vector<std::pair<int, CNameTriple>>;

// A fixed table of numbered entries and their three names (units, north
// references): found by number without a search, and by name as
// CTripleIndex answers. Every number lies in [0, limit), which the fixed
// tables check when they are compiled.
class CNumberedTriples {
 public:
  CNumberedTriples(NumberedRows table, int limit)
      : m_table(std::move(table)), m_byName(m_table), m_byNumber(static_cast<size_t>(limit), nullptr) {
    for (const auto& [number, triple] : m_table) {
      LEXO_DCHECK(number >= 0 && number < limit);
      if (number >= 0 && number < limit) m_byNumber[static_cast<size_t>(number)] = &triple;
    }
  }
  CNumberedTriples(const CNumberedTriples&) = delete;
  CNumberedTriples& operator=(const CNumberedTriples&) = delete;

  // The names of number, or null.
  const CNameTriple* Find(int number) const {
    return number >= 0 && static_cast<size_t>(number) < m_byNumber.size() ? m_byNumber[static_cast<size_t>(number)]
                                                                          : nullptr;
  }
  // One name of number; "" for a number without entry.
  std::string NameOf(int number, std::string CNameTriple::*field) const {
    const CNameTriple* triple = Find(number);
    return triple == nullptr ? std::string() : triple->*field;
  }
  // The lowest number whose chosen name equals name ignoring case, or notFound.
  int FirstWithNameNoCase(std::string CNameTriple::*field, const std::string& name, int notFound) const {
    return m_byName.FirstWithNameNoCase(field, name, notFound);
  }
  // The lowest number with name exactly its internal, long or short name, or notFound.
  int FirstWithAnyName(const std::string& name, int notFound) const {
    return m_byName.FirstWithAnyName(name, notFound);
  }

 private:
  NumberedRows m_table;
  CTripleIndex m_byName;
  std::vector<const CNameTriple*> m_byNumber;  // null: no entry
};

}  // namespace lexo

#endif  // LEXO_CORE_NAME_TRIPLE_H_
