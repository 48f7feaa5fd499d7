/*
 * Answers the dictionary subcommands by reading rows from the library's interface and handing them
 * to the report printers. The listing commands take the numbers to show from the whole dictionary
 * or from the arguments resolved by ResolveAll, read one row per number and print them together.
 * The overview, the search and the dump work on a snapshot instead, and the conversion asks the
 * library directly. Results go to out and complaints to err, so output that is piped on stays free
 * of messages.
 */
#include "Dictionary.h"

#include "Escape.h"
#include "JsonReport.h"
#include "LibraryText.h"
#include "Output.h"
#include "Resolve.h"
#include "Snapshot.h"
#include "TextReport.h"

namespace lexotool {

int OverviewCommand(_Lexo::XLexoAPI& api, const std::string& packInUse, std::FILE* out) {
  PrintOverview(TakeSnapshot(api), packInUse, out);
  return 0;
}

// Arguments that resolve are still listed when others do not: ResolveAll reports the failures on
// err and records them in status, which is returned after the table. Without arguments nothing has
// to be resolved and the status stays 0.
int DataCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  int status = 0;
  const std::vector<int> kinds = args.empty() ? DataKinds(api) : ResolveAll(api, Entity::kDataKind, args, err, &status);
  std::vector<DataKindRow> rows;
  for (int kind : kinds) rows.push_back(ReadDataKind(api, kind));
  // When no argument resolved, out gets nothing at all, not even a table without rows.
  if (!rows.empty()) PrintDataTable(rows, out);
  return status;
}

int UnitsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  int status = 0;
  // The entity passed to ResolveAll decides which dictionary a number or name is looked up in, so
  // it has to match the Read function used below.
  const std::vector<int> units = args.empty() ? Units(api) : ResolveAll(api, Entity::kUnit, args, err, &status);
  std::vector<UnitRow> rows;
  for (int unit : units) rows.push_back(ReadUnit(api, unit));
  if (!rows.empty()) PrintUnitTable(rows, out);
  return status;
}

int GroupsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  int status = 0;
  const std::vector<int> groups =
      args.empty() ? UnitGroups(api) : ResolveAll(api, Entity::kUnitGroup, args, err, &status);
  std::vector<GroupRow> rows;
  for (int group : groups) rows.push_back(ReadGroup(api, group));
  if (!rows.empty()) PrintGroupTable(rows, out);
  return status;
}

// Takes no arguments, so nothing can be missing and the result is 0.
int NorthCommand(_Lexo::XLexoAPI& api, std::FILE* out) {
  std::vector<NorthRow> rows;
  for (int reference : NorthReferences(api)) rows.push_back(ReadNorth(api, reference));
  PrintNorthTable(rows, out);
  return 0;
}

// Unlike the listings above, this has no branch that shows the whole dictionary when args is
// empty.
int LabelsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  int status = 0;
  bool first = true;
  for (int kind : ResolveAll(api, Entity::kDataKind, args, err, &status)) {
    const DataKindRow row = ReadDataKind(api, kind);
    // A kind that exists but has no labels also makes the exit code 1, yet the loop goes on, so
    // the labels of the remaining kinds are still printed.
    if (row.labels.empty()) {
      std::fprintf(err, "lexo: data kind %s has no labels.\n", Printable(KindEntry(row)).c_str());
      status = 1;
      continue;
    }
    PrintLabelsOf(row, first, out);
    // Cleared only after something was printed: if the first kind has no labels, the second is
    // still passed to PrintLabelsOf as the first.
    first = false;
  }
  return status;
}

int FindCommand(_Lexo::XLexoAPI& api, const std::string& text, std::FILE* out, std::FILE* err) {
  const Snapshot snapshot = TakeSnapshot(api);
  // Both sides are put in upper case before comparing, which is what makes the search ignore case.
  // If this string is empty, find() succeeds at position 0 and so each name matches.
  const std::string wanted = UpperCase(text);
  Table table({{"dictionary", false}, {"entry", false}, {"found in", false}, {"text", false}});
  // Tests one name and adds one row for it, so an entry whose internal, short and long names all
  // contain the text appears three times, told apart by the "found in" column. The comparison uses
  // the converted name, but the row keeps the name as it was read.
  const auto match = [&](const char* dictionary, const std::string& entry, const char* field, const std::string& name) {
    if (UpperCase(LibraryForm(name)).find(wanted) != std::string::npos) table.Add({dictionary, entry, field, name});
  };
  for (const DataKindRow& row : snapshot.dataKinds) {
    match("data kind", KindEntry(row), "internal name", row.internalName);
    match("data kind", KindEntry(row), "short name", row.shortName);
    match("data kind", KindEntry(row), "long name", row.longName);
  }
  for (const UnitRow& row : snapshot.units) {
    const std::string entry = std::to_string(row.unit) + " " + row.internalName;
    match("unit", entry, "internal name", row.internalName);
    match("unit", entry, "short name", row.shortName);
    match("unit", entry, "long name", row.longName);
  }
  for (const GroupRow& row : snapshot.unitGroups) match("unit group", std::to_string(row.group), "name", row.name);
  for (const NorthRow& row : snapshot.northReferences) {
    const std::string entry = std::to_string(row.reference) + " " + row.internalName;
    match("north reference", entry, "internal name", row.internalName);
    match("north reference", entry, "short name", row.shortName);
    match("north reference", entry, "long name", row.longName);
  }
  // A second pass over the data kinds, so that the labels come after the matches from all the
  // dictionaries and not between them.
  for (const DataKindRow& row : snapshot.dataKinds) {
    for (const LabelRow& label : row.labels) {
      const std::string entry = KindEntry(row) + ", value " + std::to_string(label.value);
      match("label", entry, "short label", label.shortName);
      match("label", entry, "long label", label.longName);
    }
  }
  if (table.IsEmpty()) {
    std::fprintf(err, "lexo: no name contains \"%s\".\n", Printable(text).c_str());
    return 1;
  }
  table.Print(out);
  return 0;
}

// Both forms are made from the same kind of snapshot, so they differ in presentation and not in
// what was read.
int DumpCommand(_Lexo::XLexoAPI& api, bool json, std::FILE* out) {
  const Snapshot snapshot = TakeSnapshot(api);
  if (json) {
    PrintDumpJson(snapshot, out);
  } else {
    PrintDump(snapshot, out);
  }
  return 0;
}

int ConvertCommand(_Lexo::XLexoAPI& api, const std::string& valueText, const std::string& fromText,
                   const std::string& toText, std::FILE* out, std::FILE* err) {
  // The number is checked before the units, so with several mistakes the one in VALUE is reported.
  // Bad input gives 2, to be told from the 1 of units that do not convert.
  double value = 0;
  if (!ParseDouble(valueText, &value)) {
    std::fprintf(err, "lexo: \"%s\" is not a number.\n", Printable(valueText).c_str());
    return 2;
  }
  int from = 0, to = 0;
  // FROM is resolved first and the loop stops at the first unknown unit, so one message is
  // printed. The pair holds a reference to the text and a pointer to the variable that receives
  // the number.
  for (const auto& [text, unit] : {std::pair<const std::string&, int*>{fromText, &from}, {toText, &to}}) {
    if (!ResolveUnit(api, text, unit)) {
      SayNotFound(err, "unit", text);
      return 2;
    }
  }
  double result = 0;
  // Both units are known here, so a false result is reported as units that do not convert into
  // each other.
  if (!api.GetUnitConversionAPI()->Convert(from, to, value, result)) {
    std::fprintf(err, "lexo: unit %s does not convert into unit %s.\n",
                 Printable(UnitEntry(ReadUnit(api, from))).c_str(), Printable(UnitEntry(ReadUnit(api, to))).c_str());
    return 1;
  }
  const std::string symbol = ReadUnit(api, to).shortName;
  // Fifteen digits hide the rounding of binary fractions: 0.30000000000000004 prints as 0.3. A
  // unit without a short name leaves the number alone on the line, with no trailing space.
  std::fprintf(out, "%.15g%s%s\n", result, symbol.empty() ? "" : " ", Printable(symbol).c_str());
  return 0;
}

}  // namespace lexotool
