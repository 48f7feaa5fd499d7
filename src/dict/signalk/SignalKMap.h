// Data kinds and labelled codes to Signal K paths and enumeration values,
// and back; the units, north reference, context and member of each path, and
// the conversion of its values.

#ifndef LEXO_DICT_SIGNALK_SIGNALK_MAP_H_
#define LEXO_DICT_SIGNALK_SIGNALK_MAP_H_

#include <string_view>

namespace lexo {
namespace signalk {

// The path of a data kind, relative to the vessel; "" when it has none.
const char* PathOfKind(int kind);

// The data kind of a path, exactly and case-sensitively: its own path, its
// magnetic path, a template path with one identifier in place of each *, or
// a path read as it; the own vessel's kind first. DataTypeEnd if none.
int KindOfPath(std::string_view path);

// The path of a kind under north reference 1 (as PathOfKind) or 2; "" if none.
const char* PathOfNorth(int kind, int reference);

// 1 for a true path with a magnetic twin, 2 for the twin, 0 otherwise.
int NorthOfPath(std::string_view path);

// The units of the path's value; "" without path or without units.
const char* PathUnits(int kind);

// Between the path's units and a unit of the kind's unit group; false, with
// result untouched, as the interface says.
bool FromSignalK(int kind, double value, int unit, double& result);
bool ToSignalK(int kind, int unit, double value, double& result);

// 1 own vessel, 2 another vessel, 0 no path.
int PathContext(int kind);

// The member of an object value that the path ends in; "" for a leaf path.
std::string_view PathMember(int kind);

// The Signal K enumeration value of a labelled code; "" where there is none.
const char* EnumValueOfCode(int kind, int code);

// The code of a Signal K enumeration value, or of another value read as it,
// exactly; EnumValueNone if none.
int CodeOfEnumValue(int kind, std::string_view value);

}  // namespace signalk
}  // namespace lexo

#endif  // LEXO_DICT_SIGNALK_SIGNALK_MAP_H_
