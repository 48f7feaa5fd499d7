// Where the data kinds live in Signal K: the path of each catalogue kind,
// relative to the vessel whose value it is, the other paths that mean the
// same quantity, and the Signal K values of the labelled codes.

#ifndef LEXO_TABLES_SIGNALK_PATHS_H_
#define LEXO_TABLES_SIGNALK_PATHS_H_

namespace lexo {
namespace tables {

// How a path carries its value; flags of SignalKPathRow::shape.
enum SignalKShape : unsigned {
  kSignalKLeaf = 0,
  kSignalKMember = 1,   // the last segment is a member of an object value
  kSignalKTarget = 2,   // a value of another vessel, in that vessel's context
  kSignalKDegrees = 4,  // in degrees, not in the base unit of the kind's group
};

// The units of a path in degrees, and the unit that converts them.
inline constexpr const char* kSignalKDegreeUnits = "deg";
inline constexpr int kSignalKDegreeUnit = 2;

// A * segment stands for a device's own identifier
// (electrical.batteries.*.voltage). A direction's path is the one referred
// to true north, and magnetic the one referred to magnetic north; "" where
// the kind has no such path. The texts are held in the row, so that the
// table is read-only data that the loader never relocates.
struct SignalKPathRow {
  int kind;
  char path[44];
  char magnetic[42];
  unsigned shape;
};

// The 140 catalogue kinds, ascending by kind.
const SignalKPathRow* SignalKPathsBegin();
const SignalKPathRow* SignalKPathsEnd();

// Another path that Signal K servers write for a kind's quantity, read as
// that kind but never written.
struct SignalKAliasRow {
  const char* path;
  int kind;
};

const SignalKAliasRow* SignalKAliasesBegin();
const SignalKAliasRow* SignalKAliasesEnd();

// A labelled code and the value of the Signal K enumeration that means it.
struct SignalKEnumRow {
  int kind;
  int code;
  const char* value;
};

// Ascending by kind, then by code.
const SignalKEnumRow* SignalKEnumsBegin();
const SignalKEnumRow* SignalKEnumsEnd();

// Other values that servers send for a code, read as it but never written.
const SignalKEnumRow* SignalKEnumAliasesBegin();
const SignalKEnumRow* SignalKEnumAliasesEnd();

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_SIGNALK_PATHS_H_
