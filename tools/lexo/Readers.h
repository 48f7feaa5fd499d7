// What the library reads from a pack, as the pack tools describe it: every
// identifier with the entries that read it, the entries of each dictionary
// with their names, and every label with its pieces. All of it comes from the
// library's one schema of the pack (tables/PackSchema.h).

#ifndef LEXO_TOOLS_READERS_H_
#define LEXO_TOOLS_READERS_H_

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lexotool {

// Short names and short labels are shown on instrument displays: the length
// that `lexo check` holds them to, and the PO comments advise.
constexpr size_t kShortTextLimit = 12;

// An entry of a dictionary and the name of it that an identifier gives.
struct Reader {
  std::string entry;  // "data kind 3 VitFond"
  std::string role;   // "short name", "long label"
  bool hasCode = false;
  int code = 0;
  bool isShort = false;  // a short name, or a piece of a short label
  // Labels: the label (index into Identifiers::labels) and the piece's place.
  size_t label = 0;
  size_t piece = 0;
};

struct NameRef {
  std::string role;
  unsigned id;
  bool isShort;
};

// One entry of a dictionary: its description, its fixed internal name (empty
// for unit groups) and the identifiers of its localized names.
struct Entry {
  std::string description;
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
  std::vector<std::pair<std::string, std::vector<Entry>>> dictionaries;  // data kinds, units, ...
  std::vector<Label> labels;                                             // in load order
  std::map<unsigned, std::vector<Reader>> readers;                       // every identifier read
  std::vector<unsigned> loadOrder;                                       // every identifier, at its first read
};

const Identifiers& LibraryIdentifiers();
bool ReadByLibrary(unsigned id);

// "data kind 39 ChalutType (short and long label of codes 4, 5), unit 7
// DistMetre (long name)": each entry once, in the order given, with its
// roles and codes ("codes 9 to 15" for a run).
std::string DescribeReaders(const std::vector<Reader>& readers);

// "0, 1", "9 to 15", "-1, 12, 21 to 24": ascending, runs of three or more
// joined.
std::string CodeList(std::vector<int> codes);

}  // namespace lexotool

#endif  // LEXO_TOOLS_READERS_H_
