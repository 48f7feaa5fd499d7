// What the library reads from a pack, as the pack tools describe it: every
// identifier with the entries that read it, the entries of each dictionary
// with their names, and every label with its pieces. All of it comes from the
// library's one schema of the pack (tables/PackSchema.h), and keeps its
// dictionaries and roles; the words for them are made only at output.

#ifndef LEXO_TOOLS_READERS_H_
#define LEXO_TOOLS_READERS_H_

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tables/PackSchema.h"

namespace lexotool {

using lexo::tables::Dictionary;
using lexo::tables::Role;

// Short names and short labels are shown on instrument displays: the length
// that `lexo check` holds them to, and the PO comments advise.
constexpr size_t kShortTextLimit = 12;

// An entry of a dictionary and the name of it that an identifier gives.
struct Reader {
  Dictionary dictionary = Dictionary::kData;  // kData for a label's kind too
  int entry = 0;                              // group, unit, reference or data kind
  Role role = Role::kLongName;
  bool hasCode = false;  // a label piece, of the label of code
  int code = 0;
  // Labels: the label (index into Identifiers::labels) and the piece's place.
  size_t label = 0;
  size_t piece = 0;

  bool IsShort() const { return role == Role::kShortName || role == Role::kShortLabelPiece; }
  bool SameName(const Reader& other) const {
    return dictionary == other.dictionary && entry == other.entry && role == other.role && hasCode == other.hasCode &&
           code == other.code;
  }
};

struct NameRef {
  Role role;
  unsigned id;
};

// One entry of a dictionary: its fixed internal name (empty for unit
// groups) and the identifiers of its localized names.
struct Entry {
  Dictionary dictionary;
  int number;
  std::string internalName;
  std::vector<NameRef> names;
};

// One label as the library composes it, from pieces in order.
struct Label {
  int kind;
  int code;
  Reader reader;
  std::vector<unsigned> ids;
};

struct Identifiers {
  std::vector<std::pair<Dictionary, std::vector<Entry>>> dictionaries;  // data kinds, units, ...
  std::vector<Label> labels;                                            // in load order
  std::map<unsigned, std::vector<Reader>> readers;                      // every identifier read
  std::vector<unsigned> loadOrder;                                      // every identifier, at its first read
};

const Identifiers& LibraryIdentifiers();
bool ReadByLibrary(unsigned id);

// "data kind 3 VitFond", "unit group 10003".
std::string DescribeEntry(Dictionary dictionary, int entry);
std::string DescribeEntry(const Reader& reader);
// "short name", "long name", "name", "short label", "long label".
std::string RoleText(Role role);
// "data kinds", "units", "unit groups", "north references", "labels".
std::string DictionaryTitle(Dictionary dictionary);

// "data kind 39 ChalutType (short and long label of codes 4, 5), unit 7
// DistMetre (long name)": each entry once, in the order given, with its
// roles and codes ("codes 9 to 15" for a run).
std::string DescribeReaders(const std::vector<Reader>& readers);

// "0, 1", "9 to 15", "-1, 12, 21 to 24": ascending, runs of three or more
// joined.
std::string CodeList(std::vector<int> codes);

}  // namespace lexotool

#endif  // LEXO_TOOLS_READERS_H_
