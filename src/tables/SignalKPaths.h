// Where the data kinds live in Signal K: the path of each catalogue kind,
// relative to the vessel, and the Signal K values of the labelled codes.

#ifndef LEXO_TABLES_SIGNALK_PATHS_H_
#define LEXO_TABLES_SIGNALK_PATHS_H_

namespace lexo {
namespace tables {

// A member of an object value is written path.member
// (environment.current.drift); "" when Signal K has no path for the kind.
struct SignalKPathRow {
  int kind;
  const char* path;
};

// The 140 catalogue kinds, ascending by kind.
const SignalKPathRow* SignalKPathsBegin();
const SignalKPathRow* SignalKPathsEnd();

// A labelled code and the value of the Signal K enumeration that means it.
struct SignalKEnumRow {
  int kind;
  int code;
  const char* value;
};

// Ascending by kind, then by code.
const SignalKEnumRow* SignalKEnumsBegin();
const SignalKEnumRow* SignalKEnumsEnd();

}  // namespace tables
}  // namespace lexo

#endif  // LEXO_TABLES_SIGNALK_PATHS_H_
