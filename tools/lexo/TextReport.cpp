/*
 * Prints rows that were already read, without asking the library for anything. Each table function
 * declares its columns, adds its rows and then prints, so the cells of a row must stay in the
 * order of the columns. Cells that hold a list are built by small helpers that share Join.
 * PrintDump chains the table functions under titles, while PrintOverview reduces the same snapshot
 * to counts with one example each.
 */
#include "TextReport.h"

#include <algorithm>

#include "Output.h"
#include "lexo/Version.h"

namespace lexotool {
namespace {

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  // The separator depends on whether out already holds text, so "10002" and "10003*" give "10002,
  // 10003*". An empty first part would leave no comma behind, but the callers' parts start with a
  // number and so are not empty.
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

// The unit group of a data kind as a table shows it: blank for no unit.
std::string UnitGroupCell(const DataKindRow& row) {
  // Rows without a unit carry the number NoUnitGroup; showing it would look like a real group to
  // look up.
  return row.unitGroup == NoUnitGroup ? std::string() : std::to_string(row.unitGroup);
}

// "10002, 10003*": the groups of a unit, * where it is not displayed.
std::string GroupsCell(const UnitRow& row) {
  std::vector<std::string> parts;
  for (const UnitRow::Group& group : row.groups) {
    parts.push_back(std::to_string(group.group) + (group.displayed ? "" : "*"));
  }
  return Join(parts);
}

// "8 km, 14 (no unit entry)*": the members of a group with their short
// names, * where the group does not display them; a member number that no
// unit has is said.
std::string MembersCell(const GroupRow& row) {
  std::vector<std::string> parts;
  for (const GroupMember& member : row.members) {
    std::string part = std::to_string(member.unit);
    // The marks are added in a fixed order: number, short name, missing entry, then the star. The
    // star therefore stands last and applies to the whole member, as in "8 km*".
    if (!member.shortName.empty()) part += " " + member.shortName;
    if (!member.hasEntry) part += " (no unit entry)";
    if (!member.displayed) part += "*";
    parts.push_back(part);
  }
  return Join(parts);
}

}  // namespace

void PrintDataTable(const std::vector<DataKindRow>& rows, std::FILE* out) {
  // The flag beside each title is true for the columns that hold a plain number. A column added
  // here needs its cell at the same place in the Add call below.
  Table table({{"kind", true},
               {"internal name", false},
               {"group", true},
               {"short name", false},
               {"long name", false},
               {"unit group", true},
               {"base unit", false},
               {"Signal K path", false}});
  for (const DataKindRow& row : rows) {
    table.Add({std::to_string(row.kind), row.internalName, std::to_string(row.group), row.shortName, row.longName,
               UnitGroupCell(row), row.baseUnit, row.signalKPath});
  }
  table.Print(out);
}

// Prints the rows it is given without looking at their path; picking the data kinds that have one
// is up to the caller.
void PrintSignalKTable(const std::vector<DataKindRow>& rows, std::FILE* out) {
  Table table({{"kind", true},
               {"internal name", false},
               {"short name", false},
               {"long name", false},
               {"Signal K path", false},
               {"unit group", true},
               {"base unit", false}});
  for (const DataKindRow& row : rows) {
    table.Add({std::to_string(row.kind), row.internalName, row.shortName, row.longName, row.signalKPath,
               UnitGroupCell(row), row.baseUnit});
  }
  table.Print(out);
}

void PrintUnitTable(const std::vector<UnitRow>& rows, std::FILE* out) {
  Table table({{"unit", true},
               {"internal name", false},
               {"short name", false},
               {"long name", false},
               {"base unit", false},
               {"groups (* not displayed)", false}});
  for (const UnitRow& row : rows) {
    table.Add({std::to_string(row.unit), row.internalName, row.shortName, row.longName, row.baseUnit, GroupsCell(row)});
  }
  table.Print(out);
}

void PrintGroupTable(const std::vector<GroupRow>& rows, std::FILE* out) {
  // Groups without members still get a row, with an empty last cell, because MembersCell then
  // joins nothing.
  Table table({{"group", true}, {"name", false}, {"members (* not displayed)", false}});
  for (const GroupRow& row : rows) table.Add({std::to_string(row.group), row.name, MembersCell(row)});
  table.Print(out);
}

void PrintNorthTable(const std::vector<NorthRow>& rows, std::FILE* out) {
  Table table({{"reference", true}, {"internal name", false}, {"short name", false}, {"long name", false}});
  for (const NorthRow& row : rows) {
    table.Add({std::to_string(row.reference), row.internalName, row.shortName, row.longName});
  }
  table.Print(out);
}

void PrintAllLabels(const std::vector<DataKindRow>& rows, std::FILE* out) {
  Table table(
      {{"kind", true}, {"internal name", false}, {"value", true}, {"short label", false}, {"long label", false}});
  for (const DataKindRow& row : rows) {
    // Kind and internal name are repeated on each label's row, so a row can be understood alone. A
    // data kind without labels adds no row.
    for (const LabelRow& label : row.labels) {
      table.Add(
          {std::to_string(row.kind), row.internalName, std::to_string(label.value), label.shortName, label.longName});
    }
  }
  table.Print(out);
}

void PrintLabelsOf(const DataKindRow& row, bool first, std::FILE* out) {
  // The blank line goes before a title and not after a table, so several kinds printed in turn are
  // separated without a blank line at the end. The names pass through Printable because they are
  // written directly here and not through a Table.
  std::fprintf(out, "%sLabels of data kind %s (%s)\n", first ? "" : "\n", Printable(KindEntry(row)).c_str(),
               Printable(row.longName).c_str());
  Table table({{"value", true}, {"short label", false}, {"long label", false}});
  for (const LabelRow& label : row.labels) table.Add({std::to_string(label.value), label.shortName, label.longName});
  table.Print(out);
}

// Data kinds are used twice, first for their own table and last for the labels they carry. Titles
// after the first one begin with a line break to part them from the table above.
void PrintDump(const Snapshot& snapshot, std::FILE* out) {
  std::fprintf(out, "Data kinds\n");
  PrintDataTable(snapshot.dataKinds, out);
  std::fprintf(out, "\nUnits\n");
  PrintUnitTable(snapshot.units, out);
  std::fprintf(out, "\nUnit groups\n");
  PrintGroupTable(snapshot.unitGroups, out);
  std::fprintf(out, "\nNorth references\n");
  PrintNorthTable(snapshot.northReferences, out);
  std::fprintf(out, "\nLabels of coded values\n");
  PrintAllLabels(snapshot.dataKinds, out);
}

void PrintOverview(const Snapshot& snapshot, const std::string& packInUse, std::FILE* out) {
  const std::vector<DataKindRow>& kinds = snapshot.dataKinds;
  // One example of each dictionary: its first entry that has a name.
  std::string kindExample, unitExample, groupExample, northExample, labelExample, pathExample;
  for (const DataKindRow& row : kinds) {
    // A row without a short name would make a poor example, so the search goes on. If no row has
    // one, for instance when no language pack was read, the example stays empty while the count is
    // still shown.
    if (row.shortName.empty()) continue;
    kindExample = KindEntry(row) + ": " + row.shortName + ", " + row.longName;
    break;
  }
  for (const UnitRow& row : snapshot.units) {
    if (row.shortName.empty()) continue;
    unitExample = std::to_string(row.unit) + " " + row.internalName + ": " + row.shortName + ", " + row.longName;
    break;
  }
  for (const GroupRow& row : snapshot.unitGroups) {
    if (row.name.empty()) continue;
    groupExample = std::to_string(row.group) + ": " + row.name;
    break;
  }
  // The test guards front(), which must not be called on an empty vector.
  if (!snapshot.northReferences.empty()) {
    const NorthRow& row = snapshot.northReferences.front();
    northExample = std::to_string(row.reference) + " " + row.internalName + ": " + row.shortName + ", " + row.longName;
  }
  // Holds pointers into snapshot.dataKinds, which stay valid because the snapshot is not changed
  // here. Only kinds with at least one label enter, so front() below has a label to return.
  std::vector<const DataKindRow*> labelled;
  for (const DataKindRow& row : kinds) {
    if (!row.labels.empty()) labelled.push_back(&row);
  }
  for (const DataKindRow* row : labelled) {
    const LabelRow& label = row->labels.front();
    // Prefers a kind whose first label differs between its short and long form, since that shows
    // what the two are for. With first labels "On"/"On" and then "N"/"North", the second kind is
    // taken. If the two forms are equal in every kind, the last kind serves as the example.
    if (label.shortName == label.longName && row != labelled.back()) continue;
    labelExample =
        KindEntry(*row) + ", value " + std::to_string(label.value) + ": " + label.shortName + ", " + label.longName;
    break;
  }
  size_t mapped = 0;
  for (const DataKindRow& row : kinds) {
    if (row.signalKPath.empty()) continue;
    // The increment does two jobs: it counts each kind with a path, and the value before it is 0
    // just once, so the first such kind becomes the example.
    if (mapped++ == 0) pathExample = KindEntry(row) + ": " + row.signalKPath;
  }
  // Kinds registered at run time have negative numbers. The cast makes the signed count match
  // size(), and as it cannot exceed size() the subtraction below does not wrap.
  const auto registered = static_cast<size_t>(
      std::count_if(kinds.begin(), kinds.end(), [](const DataKindRow& row) { return row.kind < 0; }));
  // Numbers of registered kinds start at -1 and go down, so -1 is the first one registered.
  const auto firstRegistered =
      std::find_if(kinds.begin(), kinds.end(), [](const DataKindRow& row) { return row.kind == -1; });

  std::fprintf(out, "lexo %s: the Lexo naming dictionary, as a host gets it.\n", LEXO_VERSION);
  std::fprintf(out, "Language pack: %s\n\n", Printable(packInUse).c_str());
  Table table({{"count", true}, {"dictionary", false}, {"for example", false}});
  // The kinds are split over two rows: 120 rows of which 2 are negative show as 118 and 2.
  table.Add({std::to_string(kinds.size() - registered), "data kinds", kindExample});
  // With nothing registered, firstRegistered is the end iterator and must not be dereferenced, so
  // the example is left empty.
  table.Add({std::to_string(registered), "data kinds registered at run time",
             firstRegistered != kinds.end() ? KindEntry(*firstRegistered) : std::string()});
  table.Add({std::to_string(snapshot.units.size()), "units", unitExample});
  table.Add({std::to_string(snapshot.unitGroups.size()), "unit groups", groupExample});
  table.Add({std::to_string(snapshot.northReferences.size()), "north references", northExample});
  table.Add({std::to_string(labelled.size()), "data kinds with labels", labelExample});
  table.Add({std::to_string(mapped), "data kinds with a Signal K path", pathExample});
  table.Print(out);
}

}  // namespace lexotool
