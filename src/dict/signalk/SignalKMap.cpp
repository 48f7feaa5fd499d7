#include "dict/signalk/SignalKMap.h"

#include <algorithm>

#include "lexo/Lexo.h"
#include "tables/SignalKPaths.h"

namespace lexo {
namespace signalk {

using tables::SignalKEnumRow;
using tables::SignalKPathRow;

const char* PathOfKind(int kind) {
  const SignalKPathRow* end = tables::SignalKPathsEnd();
  const SignalKPathRow* row = std::lower_bound(tables::SignalKPathsBegin(), end, kind,
                                               [](const SignalKPathRow& r, int k) { return r.kind < k; });
  return row != end && row->kind == kind ? row->path : "";
}

int KindOfPath(std::string_view path) {
  // The kinds without a path hold "", which no argument may match.
  if (path.empty()) return DataTypeEnd;
  for (const SignalKPathRow* row = tables::SignalKPathsBegin(); row != tables::SignalKPathsEnd(); ++row) {
    if (path == row->path) return row->kind;
  }
  return DataTypeEnd;
}

const char* EnumValueOfCode(int kind, int code) {
  for (const SignalKEnumRow* row = tables::SignalKEnumsBegin(); row != tables::SignalKEnumsEnd(); ++row) {
    if (row->kind == kind && row->code == code) return row->value;
  }
  return "";
}

int CodeOfEnumValue(int kind, std::string_view value) {
  for (const SignalKEnumRow* row = tables::SignalKEnumsBegin(); row != tables::SignalKEnumsEnd(); ++row) {
    if (row->kind == kind && value == row->value) return row->code;
  }
  return EnumValueNone;
}

}  // namespace signalk
}  // namespace lexo
