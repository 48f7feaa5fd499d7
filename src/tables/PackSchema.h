// What the library reads from a language pack: every string identifier, with
// what its text names, in the order the load reads them. The loaders, the
// pack tools, the benchmarks and the fuzz targets all walk this one schema.

#ifndef LEXO_TABLES_PACK_SCHEMA_H_
#define LEXO_TABLES_PACK_SCHEMA_H_

#include <functional>
#include <vector>

namespace lexo {
namespace tables {

enum class Dictionary { kUnitGroups, kUnits, kNorth, kData, kLabels };

enum class Role {
  kShortName,
  kLongName,
  kGroupName,
  kShortLabelPiece,  // a piece of the short label of a code
  kLongLabelPiece,   // a piece of the long label of a code
};

// One entry whose names the load reads: a unit group (its name), a unit, a
// north reference or a data kind (long and short name), or one code of a data
// kind's labels (the pieces of its long and short label, joined in order).
struct PackEntry {
  Dictionary dictionary;
  int entry;  // group, unit, reference or data kind
  int code;   // labels: the code; otherwise 0
  // Of the unit's, reference's or data kind's entry; labels: of their data
  // kind ("" for a kind the host registered); "" for unit groups.
  const char* internalName;
  unsigned char count;   // pieces per name: 1 for names, 1 to 3 for labels
  unsigned shortIds[3];  // group names: unused
  unsigned longIds[3];   // group names: the name in longIds[0]
  // For labels: whether this is the kind's last code in the walk (the load
  // stores the kind's list then).
  bool lastOfKind;
  int group = 0;  // data kinds: the kind's data-kind group; otherwise 0
};

// One string the load reads.
struct PackRead {
  unsigned id;
  Dictionary dictionary;
  int entry;
  Role role;
  int code;             // labels: the code; otherwise 0
  unsigned char piece;  // labels: the piece's place in its label, from 0
};

// Every entry of dictionary (or of every dictionary), in load order: unit
// groups 10001 to 10017, units with names, north references, data kinds,
// then labels (the two-state labels of the catalogue kinds of group 29, then
// the label table's codes).
void ForEachPackEntry(Dictionary dictionary, const std::function<void(const PackEntry&)>& visit);
void ForEachPackEntry(const std::function<void(const PackEntry&)>& visit);
// Every read of the load, entry by entry (long name or long label pieces
// first, as the load reads them).
void ForEachPackRead(const std::function<void(const PackRead&)>& visit);

// Every identifier the load reads, ascending, each once.
std::vector<unsigned> PackIdentifiers();

// The entry of code 0 or 1 of the two-state labels of kind.
PackEntry TwoStateEntry(int kind, int code);

const char* DictionaryName(Dictionary dictionary);
const char* RoleName(Role role);

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_PACK_SCHEMA_H_
