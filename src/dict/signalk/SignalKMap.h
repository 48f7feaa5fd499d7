// Data kinds and labelled codes to Signal K paths and enumeration values,
// and back.

#ifndef LEXO_DICT_SIGNALK_SIGNALK_MAP_H_
#define LEXO_DICT_SIGNALK_SIGNALK_MAP_H_

#include <string_view>

namespace lexo {
namespace signalk {

// The path of a data kind, relative to the vessel; "" when it has none.
const char* PathOfKind(int kind);

// The data kind of a path, exactly and case-sensitively; DataTypeEnd if none.
int KindOfPath(std::string_view path);

// The Signal K enumeration value of a labelled code; "" where there is none.
const char* EnumValueOfCode(int kind, int code);

// The code of a Signal K enumeration value, exactly; EnumValueNone if none.
int CodeOfEnumValue(int kind, std::string_view value);

}  // namespace signalk
}  // namespace lexo

#endif  // LEXO_DICT_SIGNALK_SIGNALK_MAP_H_
