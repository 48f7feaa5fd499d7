#include "Dictionary.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <set>

#include "Inspect.h"
#include "Output.h"
#include "lexo/Version.h"

namespace lexotool {
namespace {

using _Donnees::XLexoDataAPI;
using _GeoMag::XLexoGeoMagAPI;
using _Unit::XLexoUnitAPI;

// A text of the library in UTF-8, as the program writes it: on Windows the
// interfaces speak the ANSI code page.
std::string Str(const CString& s) { return Utf8OfLibraryText(s.GetStdString()); }

// A text of Str back in the library's form, to compare it with an argument
// as the library compares.
std::string LibraryForm(const std::string& utf8) { return LibraryTextOfUtf8(utf8); }

// A whole decimal integer, or false.
bool ParseInt(const std::string& text, int* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
  *value = static_cast<int>(parsed);
  return true;
}

// A whole decimal or hexadecimal floating-point number (also inf and nan),
// or false. Out-of-range values take the infinity or zero they round to.
bool ParseDouble(const std::string& text, double* value) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (*end != '\0') return false;
  *value = parsed;
  return true;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

// --- What the dictionary holds, discovered through the interfaces ---

// The catalogue (its walk), then the data kinds registered by the host or
// at start-up, which take -1, -2, ... in turn.
std::vector<int> DataKinds(XLexoDataAPI& data) {
  std::vector<int> kinds;
  for (int kind = data.GetFirstType(); kind != data.GetEndType(); data.GetNextType(kind)) kinds.push_back(kind);
  for (int kind = -1; kind > INT_MIN && !data.GetInternalName(kind).IsEmpty(); --kind) kinds.push_back(kind);
  return kinds;
}

// Unit groups run on from the no-unit group while they have members.
std::vector<int> UnitGroups(XLexoUnitAPI& units) {
  std::vector<int> groups;
  for (int group = NoUnitGroup; group < INT_MAX; ++group) {
    CUIntArray members;
    units.GetUnitsOfGroup(group, members);
    if (members.IsEmpty() && units.GetGroupName(group).IsEmpty()) break;
    groups.push_back(group);
  }
  return groups;
}

std::vector<unsigned> MembersOf(XLexoUnitAPI& units, int group) {
  CUIntArray members;
  units.GetUnitsOfGroup(group, members);
  std::vector<unsigned> out;
  for (int i = 0; i < members.GetSize(); ++i) out.push_back(members[i]);
  return out;
}

// Every unit belongs to a group: the members that have an entry.
std::vector<int> Units(XLexoUnitAPI& units) {
  std::set<int> found;
  for (int group : UnitGroups(units)) {
    for (unsigned member : MembersOf(units, group)) {
      const int unit = static_cast<int>(member);
      if (!units.GetUnitInternalName(unit).IsEmpty()) found.insert(unit);
    }
  }
  return std::vector<int>(found.begin(), found.end());
}

std::vector<int> NorthReferences(XLexoGeoMagAPI& north) {
  std::vector<int> references;
  for (int reference = 1; reference < INT_MAX && !north.GetGeoMagInternalName(reference).IsEmpty(); ++reference) {
    references.push_back(reference);
  }
  return references;
}

std::vector<int> EnumValues(XLexoDataAPI& data, int kind) {
  CArray<int, int> values;
  data.GetEnumValues(kind, values);
  std::vector<int> out;
  for (int i = 0; i < values.GetSize(); ++i) out.push_back(values[i]);
  return out;
}

std::string UnitEntry(XLexoUnitAPI& units, int unit) {
  const std::string symbol = Str(units.GetUnitShortName(unit));
  return std::to_string(unit) + " " + Str(units.GetUnitInternalName(unit)) +
         (symbol.empty() ? "" : " (" + symbol + ")");
}

std::string KindEntry(XLexoDataAPI& data, int kind) {
  return std::to_string(kind) + " " + Str(data.GetInternalName(kind));
}

// "10002, 10003*": the groups of a unit, * where it is not displayed.
std::string GroupsOfUnit(XLexoUnitAPI& units, int unit) {
  std::vector<std::string> parts;
  for (int group : units.GetGroupsOfUnit(unit)) {
    parts.push_back(std::to_string(group) + (units.IsUnitDisplayedInGroup(unit, group) ? "" : "*"));
  }
  return Join(parts);
}

// "8 km, 14 (no unit entry)*": the members of a group with their short
// names, * where the group does not display them; a member number that no
// unit has is said.
std::string MembersText(XLexoUnitAPI& units, int group) {
  std::vector<std::string> parts;
  for (unsigned member : MembersOf(units, group)) {
    const int unit = static_cast<int>(member);
    std::string part = std::to_string(unit);
    const std::string shortName = Str(units.GetUnitShortName(unit));
    if (!shortName.empty()) part += " " + shortName;
    if (units.GetUnitInternalName(unit).IsEmpty()) part += " (no unit entry)";
    if (!units.IsUnitDisplayedInGroup(unit, group)) part += "*";
    parts.push_back(part);
  }
  return Join(parts);
}

// The base unit of a data kind: the one base unit that the units of its
// unit group convert to; "" when they convert to none (or to two, as the
// gradient's do).
std::string BaseUnitOfKind(_Lexo::XLexoAPI& api, int kind) {
  const int group = api.GetUnitConversionAPI()->GetUnitGroupOfType(kind);
  std::set<std::string> bases;
  for (unsigned member : MembersOf(*api.GetUnitAPI(), group)) {
    const std::string base = Str(api.GetUnitConversionAPI()->GetBaseUnit(static_cast<int>(member)));
    if (!base.empty()) bases.insert(base);
  }
  return bases.size() == 1 ? *bases.begin() : std::string();
}

// The unit group of a data kind as a table shows it: blank for no unit.
std::string UnitGroupCell(_Lexo::XLexoAPI& api, int kind) {
  const int group = api.GetUnitConversionAPI()->GetUnitGroupOfType(kind);
  return group == NoUnitGroup ? std::string() : std::to_string(group);
}

// The catalogue kinds that have a Signal K path, in walk order.
std::vector<int> MappedKinds(_Lexo::XLexoAPI& api) {
  std::vector<int> kinds;
  for (int kind : DataKinds(*api.GetDataAPI())) {
    if (!api.GetSignalKAPI()->GetPath(kind).IsEmpty()) kinds.push_back(kind);
  }
  return kinds;
}

// --- Tables ---

void PrintDataTable(_Lexo::XLexoAPI& api, const std::vector<int>& kinds, std::FILE* out) {
  XLexoDataAPI& data = *api.GetDataAPI();
  Table table({{"kind", true},
               {"internal name", false},
               {"group", true},
               {"short name", false},
               {"long name", false},
               {"unit group", true},
               {"base unit", false},
               {"Signal K path", false}});
  for (int kind : kinds) {
    table.Add({std::to_string(kind), Str(data.GetInternalName(kind)), std::to_string(data.GetGroup(kind)),
               Str(data.GetShortName(kind)), Str(data.GetLongName(kind, false)), UnitGroupCell(api, kind),
               BaseUnitOfKind(api, kind), Str(api.GetSignalKAPI()->GetPath(kind))});
  }
  table.Print(out);
}

void PrintUnitTable(_Lexo::XLexoAPI& api, const std::vector<int>& list, std::FILE* out) {
  XLexoUnitAPI& units = *api.GetUnitAPI();
  Table table({{"unit", true},
               {"internal name", false},
               {"short name", false},
               {"long name", false},
               {"base unit", false},
               {"groups (* not displayed)", false}});
  for (int unit : list) {
    table.Add({std::to_string(unit), Str(units.GetUnitInternalName(unit)), Str(units.GetUnitShortName(unit)),
               Str(units.GetUnitLongName(unit)), Str(api.GetUnitConversionAPI()->GetBaseUnit(unit)),
               GroupsOfUnit(units, unit)});
  }
  table.Print(out);
}

void PrintGroupTable(XLexoUnitAPI& units, const std::vector<int>& groups, std::FILE* out) {
  Table table({{"group", true}, {"name", false}, {"members (* not displayed)", false}});
  for (int group : groups)
    table.Add({std::to_string(group), Str(units.GetGroupName(group)), MembersText(units, group)});
  table.Print(out);
}

void PrintNorthTable(XLexoGeoMagAPI& north, std::FILE* out) {
  Table table({{"reference", true}, {"internal name", false}, {"short name", false}, {"long name", false}});
  for (int reference : NorthReferences(north)) {
    table.Add({std::to_string(reference), Str(north.GetGeoMagInternalName(reference)),
               Str(north.GetGeoMagShortName(reference)), Str(north.GetGeoMagLongName(reference))});
  }
  table.Print(out);
}

void PrintAllLabels(XLexoDataAPI& data, std::FILE* out) {
  Table table(
      {{"kind", true}, {"internal name", false}, {"value", true}, {"short label", false}, {"long label", false}});
  for (int kind : DataKinds(data)) {
    for (int value : EnumValues(data, kind)) {
      table.Add({std::to_string(kind), Str(data.GetInternalName(kind)), std::to_string(value),
                 Str(data.GetEnumShortName(kind, value)), Str(data.GetEnumLongName(kind, value))});
    }
  }
  table.Print(out);
}

// A data kind given by number (one the dictionary knows) or by any name.
bool ResolveKind(XLexoDataAPI& data, const std::string& arg, int* kind) {
  int number = 0;
  if (ParseInt(arg, &number) && number != DataTypeEnd && !data.GetInternalName(number).IsEmpty()) {
    *kind = number;
    return true;
  }
  const int found = data.GetTypeFromAnyName(CString(arg));
  if (found == DataTypeEnd) return false;
  *kind = found;
  return true;
}

// A unit by number, by any name exactly, else by one name ignoring case.
bool ResolveUnit(XLexoUnitAPI& units, const std::string& arg, int* unit) {
  int number = 0;
  if (ParseInt(arg, &number) && !units.GetUnitInternalName(number).IsEmpty()) {
    *unit = number;
    return true;
  }
  const CString name(arg);
  for (int found : {units.GetUnitFromAnyName(name), units.GetUnitFromInternalName(name),
                    units.GetUnitFromLongName(name), units.GetUnitFromShortName(name)}) {
    if (found != -1 && !units.GetUnitInternalName(found).IsEmpty()) {
      *unit = found;
      return true;
    }
  }
  return false;
}

void JsonArrayItem(std::FILE* out, bool* first, const std::string& item) {
  std::fprintf(out, "%s\n    %s", *first ? "" : ",", item.c_str());
  *first = false;
}

std::string JsonField(const char* key, const std::string& value) { return JsonString(key) + ": " + value; }

// A string, or null for the empty one.
std::string JsonOrNull(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

void DumpJson(_Lexo::XLexoAPI& api, std::FILE* out) {
  XLexoDataAPI& data = *api.GetDataAPI();
  XLexoUnitAPI& units = *api.GetUnitAPI();
  XLexoGeoMagAPI& north = *api.GetGeoMagAPI();
  std::fprintf(out, "{\n  \"format\": 1,\n  \"dataKinds\": [");
  bool first = true;
  for (int kind : DataKinds(data)) {
    std::vector<std::string> labels;
    for (int value : EnumValues(data, kind)) {
      labels.push_back(
          "{" + JsonField("value", std::to_string(value)) + ", " +
          JsonField("shortName", JsonString(Str(data.GetEnumShortName(kind, value)))) + ", " +
          JsonField("longName", JsonString(Str(data.GetEnumLongName(kind, value)))) + ", " +
          JsonField("signalKValue", JsonOrNull(Str(api.GetSignalKAPI()->GetEnumSignalKValue(kind, value)))) + "}");
    }
    const std::string secondary =
        data.HasSecondaryNumber(kind) ? std::to_string(data.GetSecondaryNumberFromType(kind)) : "null";
    const std::string path = Str(api.GetSignalKAPI()->GetPath(kind));
    const std::string base = BaseUnitOfKind(api, kind);
    JsonArrayItem(out, &first,
                  "{" + JsonField("kind", std::to_string(kind)) + ", " +
                      JsonField("internalName", JsonString(Str(data.GetInternalName(kind)))) + ", " +
                      JsonField("group", std::to_string(data.GetGroup(kind))) + ", " +
                      JsonField("shortName", JsonString(Str(data.GetShortName(kind)))) + ", " +
                      JsonField("longName", JsonString(Str(data.GetLongName(kind, false)))) + ", " +
                      JsonField("secondaryNumber", secondary) + ", " +
                      JsonField("unitGroup", std::to_string(api.GetUnitConversionAPI()->GetUnitGroupOfType(kind))) +
                      ", " + JsonField("baseUnit", JsonOrNull(base)) + ", " +
                      JsonField("signalKPath", JsonOrNull(path)) + ", " +
                      JsonField("labels", "[" + Join(labels) + "]") + "}");
  }
  std::fprintf(out, "\n  ],\n  \"units\": [");
  first = true;
  for (int unit : Units(units)) {
    std::vector<std::string> groups;
    for (int group : units.GetGroupsOfUnit(unit)) groups.push_back(std::to_string(group));
    JsonArrayItem(out, &first,
                  "{" + JsonField("unit", std::to_string(unit)) + ", " +
                      JsonField("internalName", JsonString(Str(units.GetUnitInternalName(unit)))) + ", " +
                      JsonField("shortName", JsonString(Str(units.GetUnitShortName(unit)))) + ", " +
                      JsonField("longName", JsonString(Str(units.GetUnitLongName(unit)))) + ", " +
                      JsonField("baseUnit", JsonOrNull(Str(api.GetUnitConversionAPI()->GetBaseUnit(unit)))) + ", " +
                      JsonField("groups", "[" + Join(groups) + "]") + "}");
  }
  std::fprintf(out, "\n  ],\n  \"unitGroups\": [");
  first = true;
  for (int group : UnitGroups(units)) {
    std::vector<std::string> members;
    for (unsigned member : MembersOf(units, group)) {
      const int unit = static_cast<int>(member);
      members.push_back("{" + JsonField("unit", std::to_string(unit)) + ", " +
                        JsonField("displayed", units.IsUnitDisplayedInGroup(unit, group) ? "true" : "false") + "}");
    }
    JsonArrayItem(out, &first,
                  "{" + JsonField("group", std::to_string(group)) + ", " +
                      JsonField("name", JsonString(Str(units.GetGroupName(group)))) + ", " +
                      JsonField("members", "[" + Join(members) + "]") + "}");
  }
  std::fprintf(out, "\n  ],\n  \"northReferences\": [");
  first = true;
  for (int reference : NorthReferences(north)) {
    JsonArrayItem(out, &first,
                  "{" + JsonField("reference", std::to_string(reference)) + ", " +
                      JsonField("internalName", JsonString(Str(north.GetGeoMagInternalName(reference)))) + ", " +
                      JsonField("shortName", JsonString(Str(north.GetGeoMagShortName(reference)))) + ", " +
                      JsonField("longName", JsonString(Str(north.GetGeoMagLongName(reference)))) + "}");
  }
  std::fprintf(out, "\n  ]\n}\n");
}

void NotFound(std::FILE* err, const char* what, const std::string& arg, const std::string& hint = std::string()) {
  std::fprintf(err, "lexo: no %s has the number or name \"%s\"%s.\n", what, Printable(arg).c_str(),
               Printable(hint).c_str());
}

// A data kind not found: where an internal name matches ignoring case, the
// hint that internal names are exact.
void KindNotFound(XLexoDataAPI& data, std::FILE* err, const std::string& arg) {
  for (int kind : DataKinds(data)) {
    const std::string internal = Str(data.GetInternalName(kind));
    if (EqualsNoCase(internal, arg)) {
      NotFound(err, "data kind", arg, "; internal names are exact, as in " + internal);
      return;
    }
  }
  NotFound(err, "data kind", arg);
}

// The entries that resolve(arg, &number) finds for the arguments, in their
// order; each argument that finds none is reported (by notFound, if given).
// *status becomes 1 when one was not found, else 0.
template <class Resolve>
std::vector<int> ResolveAll(const std::vector<std::string>& args, const char* what, Resolve resolve, std::FILE* err,
                            int* status, const std::function<void(const std::string&)>& notFound = nullptr) {
  std::vector<int> found;
  *status = 0;
  for (const std::string& arg : args) {
    int number = 0;
    if (resolve(arg, &number)) {
      found.push_back(number);
    } else {
      if (notFound) {
        notFound(arg);
      } else {
        NotFound(err, what, arg);
      }
      *status = 1;
    }
  }
  return found;
}

}  // namespace

int PrintOverview(_Lexo::XLexoAPI& api, const std::string& packPath, std::FILE* out) {
  XLexoDataAPI& data = *api.GetDataAPI();
  XLexoUnitAPI& units = *api.GetUnitAPI();
  XLexoGeoMagAPI& north = *api.GetGeoMagAPI();

  const std::vector<int> kinds = DataKinds(data);
  const std::vector<int> unitList = Units(units);
  const std::vector<int> groups = UnitGroups(units);
  const std::vector<int> references = NorthReferences(north);
  std::vector<int> labelled;
  for (int kind : kinds) {
    if (!EnumValues(data, kind).empty()) labelled.push_back(kind);
  }

  // One example of each dictionary: its first entry that has a name.
  std::string kindExample, unitExample, groupExample, northExample, labelExample;
  for (int kind : kinds) {
    if (data.GetShortName(kind).IsEmpty()) continue;
    kindExample =
        KindEntry(data, kind) + ": " + Str(data.GetShortName(kind)) + ", " + Str(data.GetLongName(kind, false));
    break;
  }
  for (int unit : unitList) {
    if (units.GetUnitShortName(unit).IsEmpty()) continue;
    unitExample = std::to_string(unit) + " " + Str(units.GetUnitInternalName(unit)) + ": " +
                  Str(units.GetUnitShortName(unit)) + ", " + Str(units.GetUnitLongName(unit));
    break;
  }
  for (int group : groups) {
    if (units.GetGroupName(group).IsEmpty()) continue;
    groupExample = std::to_string(group) + ": " + Str(units.GetGroupName(group));
    break;
  }
  for (int reference : references) {
    northExample = std::to_string(reference) + " " + Str(north.GetGeoMagInternalName(reference)) + ": " +
                   Str(north.GetGeoMagShortName(reference)) + ", " + Str(north.GetGeoMagLongName(reference));
    break;
  }
  for (int kind : labelled) {
    const int value = EnumValues(data, kind).front();
    if (data.GetEnumShortName(kind, value) == data.GetEnumLongName(kind, value) && kind != labelled.back()) continue;
    labelExample = KindEntry(data, kind) + ", value " + std::to_string(value) + ": " +
                   Str(data.GetEnumShortName(kind, value)) + ", " + Str(data.GetEnumLongName(kind, value));
    break;
  }

  std::fprintf(out, "lexo %s: the Lexo naming dictionary, as a host gets it.\n", LEXO_VERSION);
  std::fprintf(out, "Language pack: %s\n\n", Printable(packPath).c_str());
  Table table({{"count", true}, {"dictionary", false}, {"for example", false}});
  const auto registered = static_cast<size_t>(std::count_if(kinds.begin(), kinds.end(), [](int k) { return k < 0; }));
  table.Add({std::to_string(kinds.size() - registered), "data kinds", kindExample});
  table.Add({std::to_string(registered), "data kinds registered at run time",
             registered > 0 ? KindEntry(data, -1) : std::string()});
  table.Add({std::to_string(unitList.size()), "units", unitExample});
  table.Add({std::to_string(groups.size()), "unit groups", groupExample});
  table.Add({std::to_string(references.size()), "north references", northExample});
  table.Add({std::to_string(labelled.size()), "data kinds with labels", labelExample});
  const std::vector<int> mapped = MappedKinds(api);
  table.Add({std::to_string(mapped.size()), "data kinds with a Signal K path",
             mapped.empty()
                 ? std::string()
                 : KindEntry(data, mapped.front()) + ": " + Str(api.GetSignalKAPI()->GetPath(mapped.front()))});
  table.Print(out);
  return 0;
}

int DataCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  XLexoDataAPI& data = *api.GetDataAPI();
  if (args.empty()) {
    PrintDataTable(api, DataKinds(data), out);
    return 0;
  }
  int status = 0;
  const std::vector<int> kinds = ResolveAll(
      args, "data kind", [&](const std::string& arg, int* kind) { return ResolveKind(data, arg, kind); }, err, &status,
      [&](const std::string& arg) { KindNotFound(data, err, arg); });
  if (!kinds.empty()) PrintDataTable(api, kinds, out);
  return status;
}

int UnitsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  XLexoUnitAPI& units = *api.GetUnitAPI();
  if (args.empty()) {
    PrintUnitTable(api, Units(units), out);
    return 0;
  }
  int status = 0;
  const std::vector<int> list = ResolveAll(
      args, "unit", [&](const std::string& arg, int* unit) { return ResolveUnit(units, arg, unit); }, err, &status);
  if (!list.empty()) PrintUnitTable(api, list, out);
  return status;
}

int GroupsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  XLexoUnitAPI& units = *api.GetUnitAPI();
  const std::vector<int> all = UnitGroups(units);
  if (args.empty()) {
    PrintGroupTable(units, all, out);
    return 0;
  }
  const auto resolveGroup = [&](const std::string& arg, int* group) {
    int number = 0;
    const bool isNumber = ParseInt(arg, &number);
    const auto found = std::find_if(all.begin(), all.end(), [&](int candidate) {
      return isNumber ? candidate == number
                      : !arg.empty() && EqualsNoCase(units.GetGroupName(candidate).GetStdString(), arg);
    });
    if (found == all.end()) return false;
    *group = *found;
    return true;
  };
  int status = 0;
  const std::vector<int> groups = ResolveAll(args, "unit group", resolveGroup, err, &status);
  if (!groups.empty()) PrintGroupTable(units, groups, out);
  return status;
}

int NorthCommand(_Lexo::XLexoAPI& api, std::FILE* out) {
  PrintNorthTable(*api.GetGeoMagAPI(), out);
  return 0;
}

int LabelsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  XLexoDataAPI& data = *api.GetDataAPI();
  int status = 0;
  const std::vector<int> kinds = ResolveAll(
      args, "data kind", [&](const std::string& arg, int* kind) { return ResolveKind(data, arg, kind); }, err, &status,
      [&](const std::string& arg) { KindNotFound(data, err, arg); });
  bool first = true;
  for (int kind : kinds) {
    const std::vector<int> values = EnumValues(data, kind);
    if (values.empty()) {
      std::fprintf(err, "lexo: data kind %s has no labels.\n", Printable(KindEntry(data, kind)).c_str());
      status = 1;
      continue;
    }
    std::fprintf(out, "%sLabels of data kind %s (%s)\n", first ? "" : "\n", Printable(KindEntry(data, kind)).c_str(),
                 Printable(Str(data.GetLongName(kind, false))).c_str());
    first = false;
    Table table({{"value", true}, {"short label", false}, {"long label", false}});
    for (int value : values) {
      table.Add(
          {std::to_string(value), Str(data.GetEnumShortName(kind, value)), Str(data.GetEnumLongName(kind, value))});
    }
    table.Print(out);
  }
  return status;
}

int FindCommand(_Lexo::XLexoAPI& api, const std::string& text, std::FILE* out, std::FILE* err) {
  XLexoDataAPI& data = *api.GetDataAPI();
  XLexoUnitAPI& units = *api.GetUnitAPI();
  XLexoGeoMagAPI& north = *api.GetGeoMagAPI();
  const std::string wanted = UpperCase(text);
  Table table({{"dictionary", false}, {"entry", false}, {"found in", false}, {"text", false}});
  const auto match = [&](const char* dictionary, const std::string& entry, const char* field, const std::string& name) {
    if (UpperCase(LibraryForm(name)).find(wanted) != std::string::npos) table.Add({dictionary, entry, field, name});
  };
  for (int kind : DataKinds(data)) {
    const std::string entry = KindEntry(data, kind);
    match("data kind", entry, "internal name", Str(data.GetInternalName(kind)));
    match("data kind", entry, "short name", Str(data.GetShortName(kind)));
    match("data kind", entry, "long name", Str(data.GetLongName(kind, false)));
  }
  for (int unit : Units(units)) {
    const std::string entry = std::to_string(unit) + " " + Str(units.GetUnitInternalName(unit));
    match("unit", entry, "internal name", Str(units.GetUnitInternalName(unit)));
    match("unit", entry, "short name", Str(units.GetUnitShortName(unit)));
    match("unit", entry, "long name", Str(units.GetUnitLongName(unit)));
  }
  for (int group : UnitGroups(units))
    match("unit group", std::to_string(group), "name", Str(units.GetGroupName(group)));
  for (int reference : NorthReferences(north)) {
    const std::string entry = std::to_string(reference) + " " + Str(north.GetGeoMagInternalName(reference));
    match("north reference", entry, "internal name", Str(north.GetGeoMagInternalName(reference)));
    match("north reference", entry, "short name", Str(north.GetGeoMagShortName(reference)));
    match("north reference", entry, "long name", Str(north.GetGeoMagLongName(reference)));
  }
  for (int kind : DataKinds(data)) {
    for (int value : EnumValues(data, kind)) {
      const std::string entry = KindEntry(data, kind) + ", value " + std::to_string(value);
      match("label", entry, "short label", Str(data.GetEnumShortName(kind, value)));
      match("label", entry, "long label", Str(data.GetEnumLongName(kind, value)));
    }
  }
  if (table.IsEmpty()) {
    std::fprintf(err, "lexo: no name contains \"%s\".\n", Printable(text).c_str());
    return 1;
  }
  table.Print(out);
  return 0;
}

int DumpCommand(_Lexo::XLexoAPI& api, bool json, std::FILE* out) {
  if (json) {
    DumpJson(api, out);
    return 0;
  }
  std::fprintf(out, "Data kinds\n");
  PrintDataTable(api, DataKinds(*api.GetDataAPI()), out);
  std::fprintf(out, "\nUnits\n");
  PrintUnitTable(api, Units(*api.GetUnitAPI()), out);
  std::fprintf(out, "\nUnit groups\n");
  PrintGroupTable(*api.GetUnitAPI(), UnitGroups(*api.GetUnitAPI()), out);
  std::fprintf(out, "\nNorth references\n");
  PrintNorthTable(*api.GetGeoMagAPI(), out);
  std::fprintf(out, "\nLabels of coded values\n");
  PrintAllLabels(*api.GetDataAPI(), out);
  return 0;
}

int ConvertCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  XLexoUnitAPI& units = *api.GetUnitAPI();
  double value = 0;
  if (!ParseDouble(args[0], &value)) {
    std::fprintf(err, "lexo: \"%s\" is not a number.\n", Printable(args[0]).c_str());
    return 2;
  }
  int from = 0, to = 0;
  if (!ResolveUnit(units, args[1], &from)) {
    NotFound(err, "unit", args[1]);
    return 2;
  }
  if (!ResolveUnit(units, args[2], &to)) {
    NotFound(err, "unit", args[2]);
    return 2;
  }
  double result = 0;
  if (!api.GetUnitConversionAPI()->Convert(from, to, value, result)) {
    std::fprintf(err, "lexo: unit %s does not convert into unit %s.\n", Printable(UnitEntry(units, from)).c_str(),
                 Printable(UnitEntry(units, to)).c_str());
    return 1;
  }
  const std::string symbol = Str(units.GetUnitShortName(to));
  std::fprintf(out, "%.15g%s%s\n", result, symbol.empty() ? "" : " ", Printable(symbol).c_str());
  return 0;
}

int SignalKCommand(_Lexo::XLexoAPI& api, bool json, std::FILE* out) {
  XLexoDataAPI& data = *api.GetDataAPI();
  _SignalK::XLexoSignalKAPI& signalk = *api.GetSignalKAPI();
  if (!json) {
    Table table({{"kind", true},
                 {"internal name", false},
                 {"short name", false},
                 {"long name", false},
                 {"Signal K path", false},
                 {"unit group", true},
                 {"base unit", false}});
    for (int kind : MappedKinds(api)) {
      table.Add({std::to_string(kind), Str(data.GetInternalName(kind)), Str(data.GetShortName(kind)),
                 Str(data.GetLongName(kind, false)), Str(signalk.GetPath(kind)), UnitGroupCell(api, kind),
                 BaseUnitOfKind(api, kind)});
    }
    table.Print(out);
    return 0;
  }
  std::fprintf(out, "{\n  \"format\": 1,\n  \"paths\": [");
  bool first = true;
  for (int kind : MappedKinds(api)) {
    std::vector<std::string> values;
    for (int value : EnumValues(data, kind)) {
      const std::string signalKValue = Str(signalk.GetEnumSignalKValue(kind, value));
      if (signalKValue.empty()) continue;
      values.push_back("{" + JsonField("value", std::to_string(value)) + ", " +
                       JsonField("signalKValue", JsonString(signalKValue)) + "}");
    }
    JsonArrayItem(out, &first,
                  "{" + JsonField("kind", std::to_string(kind)) + ", " +
                      JsonField("internalName", JsonString(Str(data.GetInternalName(kind)))) + ", " +
                      JsonField("shortName", JsonString(Str(data.GetShortName(kind)))) + ", " +
                      JsonField("longName", JsonString(Str(data.GetLongName(kind, false)))) + ", " +
                      JsonField("path", JsonString(Str(signalk.GetPath(kind)))) + ", " +
                      JsonField("unitGroup", std::to_string(api.GetUnitConversionAPI()->GetUnitGroupOfType(kind))) +
                      ", " + JsonField("baseUnit", JsonOrNull(BaseUnitOfKind(api, kind))) + ", " +
                      JsonField("values", "[" + Join(values) + "]") + "}");
  }
  std::fprintf(out, "\n  ]\n}\n");
  return 0;
}

int BaseDeltasCommand(_Lexo::XLexoAPI& api, std::FILE* out) {
  XLexoDataAPI& data = *api.GetDataAPI();
  std::fprintf(out, "[\n  {\n    \"context\": \"vessels.self\",\n    \"updates\": [\n      {\n        \"meta\": [");
  bool first = true;
  for (int kind : MappedKinds(api)) {
    const std::string shortName = JsonString(Str(data.GetShortName(kind)));
    const std::string base = BaseUnitOfKind(api, kind);
    std::fprintf(out, "%s\n          {%s, %s: {%s, %s, %s%s}}", first ? "" : ",",
                 JsonField("path", JsonString(Str(api.GetSignalKAPI()->GetPath(kind)))).c_str(),
                 JsonString("value").c_str(), JsonField("displayName", shortName).c_str(),
                 JsonField("shortName", shortName).c_str(),
                 JsonField("longName", JsonString(Str(data.GetLongName(kind, false)))).c_str(),
                 base.empty() ? "" : (", " + JsonField("units", JsonString(base))).c_str());
    first = false;
  }
  std::fprintf(out, "\n        ]\n      }\n    ]\n  }\n]\n");
  return 0;
}

}  // namespace lexotool
