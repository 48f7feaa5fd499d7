// The rules of lexo check, each over the texts of a pack as the library
// reads them, adding what it finds to one list of findings.

#ifndef LEXO_TOOLS_CHECK_RULES_H_
#define LEXO_TOOLS_CHECK_RULES_H_

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Pack.h"
#include "Readers.h"
#include "core/StringSource.h"

namespace lexotool {

// The kinds of finding; each has its severity and its words in the summary
// (CheckRules.cpp).
enum class Kind {
  kPlaceholders,
  kUnfilled,
  kBlank,
  kTooLong,
  kCollision,
  kInternalName,
  kEqualLabels,
  kNotUtf8,
  kDefinedTwice,
  kUnreadable,
  kOutsideWindows1252,
  kShortTooLong,
};
// Findings, merged by identifiers and problem so that one problem of one
// identifier is reported once with every entry it concerns. A finding of no
// identifier (a line of a source) says where it is itself.
class Findings {
 public:
  void Add(Kind kind, std::vector<unsigned> ids, const std::string& problem, const std::vector<Reader>& readers);
  // The number of errors, or of warnings.
  size_t Count(bool errors) const;
  // "2 placeholders differ from English, 1 blank", of errors or warnings.
  std::string Summary(bool errors) const;
  // Each finding on a line, errors first.
  void Print(std::FILE* out) const;

 private:
  using Key = std::tuple<bool, std::vector<unsigned>, std::string>;  // warning, ids, problem
  std::map<Key, std::vector<Reader>> m_findings;
  std::map<Key, Kind> m_kinds;
};

// Localized names of one dictionary that collide ignoring case, or that are
// another entry's internal name.
void CheckCollisions(const std::vector<Entry>& entries, const lexo::StringSource& source, Findings& findings);
// Placeholders left in composed labels; labels of different codes that are
// equal.
void CheckLabels(const Identifiers& ids, const lexo::StringSource& source, Findings& findings);
// Short names, and parts of short labels, over kShortTextLimit characters.
void CheckShortTexts(const Identifiers& ids, const lexo::StringSource& source, Findings& findings);
// Placeholders lost, added or changed against the English text.
void CheckPlaceholders(const Identifiers& ids, const std::map<unsigned, std::string>& texts, Findings& findings);
// A source's problems (lines not UTF-8, identifiers defined twice) and a
// module's unreadable resources; returns the identifiers whose text is
// thereby not read.
std::set<unsigned> AddSourceProblems(const PackTexts& pack, const Identifiers& ids, Findings& findings);
// Each text on its own: blank, too long, outside Windows-1252; the
// untranslated ones (missing or empty, not unreadable) are listed in
// *untranslated, the others counted in *present.
void CheckTextsOneByOne(const PackTexts& pack, const Identifiers& ids, const std::set<unsigned>& unreadable,
                        Findings& findings, std::vector<unsigned>* untranslated, size_t* present);

}  // namespace lexotool

#endif  // LEXO_TOOLS_CHECK_RULES_H_
