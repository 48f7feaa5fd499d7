/*
 * Translates between data kinds and Signal K paths, units and enumeration values by reading
 * constant tables. Lookups of a kind's path row share one binary search, while lookups by path or
 * by value scan from the start, so there the order of the rows decides between several matches.
 * Conversions in both directions run through one helper, which checks that the unit belongs to the
 * kind's group before it converts. The functions keep no state between calls.
 */
#include "dict/signalk/SignalKMap.h"

#include <algorithm>

#include "dict/units/Conversion.h"
#include "lexo/Lexo.h"
#include "tables/SignalKPaths.h"
#include "tables/UnitTables.h"

namespace lexo {
namespace signalk {
namespace {

using tables::SignalKAliasRow;
using tables::SignalKEnumRow;
using tables::SignalKPathRow;

// The rows must lie in ascending order of kind, or the binary search misses some. A row whose path
// is empty counts as no row, so callers get null for it just as for an unknown kind.
const SignalKPathRow* Find(int kind) {
  const SignalKPathRow* end = tables::SignalKPathsEnd();
  const SignalKPathRow* row = std::lower_bound(tables::SignalKPathsBegin(), end, kind,
                                               [](const SignalKPathRow& r, int k) { return r.kind < k; });
  return row != end && row->kind == kind && row->path[0] != '\0' ? row : nullptr;
}

// Whether path is pattern, each * of the pattern standing for one non-empty
// segment without a dot. An empty pattern matches nothing.
bool Matches(std::string_view pattern, std::string_view path) {
  if (pattern.empty()) return false;
  if (pattern.find('*') == std::string_view::npos) return pattern == path;
  while (true) {
    // One segment is compared per turn. For pattern a.*.c and path a.x.c, a equals a, * accepts x,
    // and c equals c with no dot left in either, which gives true.
    const size_t p = pattern.find('.');
    const size_t q = path.find('.');
    const std::string_view want = pattern.substr(0, p);
    const std::string_view got = path.substr(0, q);
    if (want == "*" ? got.empty() : want != got) return false;
    // Here p equals q only when both are npos, so the two texts must end together: a.* against
    // a.b.c fails at b, where only the path has a dot left.
    if (p == std::string_view::npos || q == std::string_view::npos) return p == q;
    pattern.remove_prefix(p + 1);
    path.remove_prefix(q + 1);
  }
}

bool InGroup(int unit, int group) {
  return std::any_of(tables::GroupMemberRowsBegin(), tables::GroupMemberRowsEnd(),
                     [&](const tables::GroupMemberRow& r) { return r.group == group && r.unit == unit; });
}

// The one base unit that the members of a group convert to; "" for none or
// for two.
const char* BaseOfGroup(int group) {
  const char* base = "";
  for (const tables::GroupMemberRow* r = tables::GroupMemberRowsBegin(); r != tables::GroupMemberRowsEnd(); ++r) {
    if (r->group != group) continue;
    const char* own = units::BaseUnit(r->unit);
    // A member without a base unit has no say in the result; it does not make the group ambiguous.
    if (own[0] == '\0') continue;
    if (base[0] != '\0' && std::string_view(base) != own) return "";
    base = own;
  }
  return base;
}

// The conversion between the path's units and unit: through the degree for
// a path in degrees, through the base unit otherwise; a value without units
// goes into the no-unit entry as it is.
bool Converted(int kind, int unit, double value, bool fromPath, double& result) {
  const SignalKPathRow* row = Find(kind);
  const int group = units::UnitGroupOfKind(kind);
  if (row == nullptr || !InGroup(unit, group)) return false;
  if ((row->shape & tables::kSignalKDegrees) != 0) {
    return fromPath ? units::Convert(tables::kSignalKDegreeUnit, unit, value, result)
                    : units::Convert(unit, tables::kSignalKDegreeUnit, value, result);
  }
  // Without a single base unit only NoUnit in NoUnitGroup goes through; any other pair is refused
  // before result is written.
  if (BaseOfGroup(group)[0] == '\0') {
    if (group != NoUnitGroup || unit != NoUnit) return false;
    result = value;
    return true;
  }
  return fromPath ? units::FromBase(unit, value, result) : units::ToBase(unit, value, result);
}

}  // namespace

const char* PathOfKind(int kind) {
  const SignalKPathRow* row = Find(kind);
  return row != nullptr ? row->path : "";
}

int KindOfPath(std::string_view path) {
  if (path.empty()) return DataTypeEnd;
  int other = DataTypeEnd;
  for (const SignalKPathRow* row = tables::SignalKPathsBegin(); row != tables::SignalKPathsEnd(); ++row) {
    if (!Matches(row->path, path) && !Matches(row->magnetic, path)) continue;
    // A row without the target flag wins at once. Of the rows with it only the first is
    // remembered, so that a later row for the own vessel still takes precedence.
    if ((row->shape & tables::kSignalKTarget) == 0) return row->kind;
    if (other == DataTypeEnd) other = row->kind;
  }
  if (other != DataTypeEnd) return other;
  // Reached only when no row of the main table matched, so an alias cannot override a kind's own
  // path.
  for (const SignalKAliasRow* row = tables::SignalKAliasesBegin(); row != tables::SignalKAliasesEnd(); ++row) {
    if (Matches(row->path, path)) return row->kind;
  }
  return DataTypeEnd;
}

const char* PathOfNorth(int kind, int reference) {
  const SignalKPathRow* row = Find(kind);
  if (row == nullptr) return "";
  // A kind without a magnetic twin has an empty magnetic text, so reference 2 then answers the
  // same as an unknown reference.
  return reference == 1 ? row->path : reference == 2 ? row->magnetic : "";
}

int NorthOfPath(std::string_view path) {
  if (path.empty()) return 0;
  for (const SignalKPathRow* row = tables::SignalKPathsBegin(); row != tables::SignalKPathsEnd(); ++row) {
    // The first row that matches either way decides; unlike in KindOfPath, the target flag plays
    // no part.
    if (Matches(row->magnetic, path)) return 2;
    if (Matches(row->path, path)) return row->magnetic[0] != '\0' ? 1 : 0;
  }
  return 0;
}

const char* PathUnits(int kind) {
  const SignalKPathRow* row = Find(kind);
  if (row == nullptr) return "";
  // The degree flag is tested before the group's base unit, as in Converted, so the units named
  // here are the ones the conversion uses.
  if ((row->shape & tables::kSignalKDegrees) != 0) return tables::kSignalKDegreeUnits;
  return BaseOfGroup(units::UnitGroupOfKind(kind));
}

bool FromSignalK(int kind, double value, int unit, double& result) {
  return Converted(kind, unit, value, true, result);
}

bool ToSignalK(int kind, int unit, double value, double& result) { return Converted(kind, unit, value, false, result); }

int PathContext(int kind) {
  const SignalKPathRow* row = Find(kind);
  if (row == nullptr) return 0;
  return (row->shape & tables::kSignalKTarget) != 0 ? 2 : 1;
}

std::string_view PathMember(int kind) {
  const SignalKPathRow* row = Find(kind);
  if (row == nullptr || (row->shape & tables::kSignalKMember) == 0) return {};
  const std::string_view path = row->path;
  // In a.b.c the last dot is at 3, so the member starts at 4 and is c. Without a dot, npos + 1
  // wraps to 0 and the whole path is the member.
  return path.substr(path.rfind('.') + 1);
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
  // Aliases come second, so a value found in the main table keeps its code there.
  for (const SignalKEnumRow* row = tables::SignalKEnumAliasesBegin(); row != tables::SignalKEnumAliasesEnd(); ++row) {
    if (row->kind == kind && value == row->value) return row->code;
  }
  return EnumValueNone;
}

}  // namespace signalk
}  // namespace lexo
