// The dictionary as a host gets it: every answer read once through the
// interfaces of GetLexoAPI into plain rows, for the tables and the JSON
// report. Texts are UTF-8 (on Windows the interfaces speak the ANSI code
// page and are converted).

#ifndef LEXO_TOOLS_SNAPSHOT_H_
#define LEXO_TOOLS_SNAPSHOT_H_

#include <optional>
#include <string>
#include <vector>

#include "lexo/Lexo.h"

namespace lexotool {

struct LabelRow {
  int value = 0;
  std::string shortName;
  std::string longName;
  std::string signalKValue;  // "" when the code has none
};

struct DataKindRow {
  int kind = 0;
  std::string internalName;
  int group = 0;
  std::string shortName;
  std::string longName;
  std::optional<int> secondaryNumber;
  int unitGroup = 0;
  std::string baseUnit;     // "" for none
  std::string signalKPath;  // "" for none
  std::vector<LabelRow> labels;
};

struct UnitRow {
  int unit = 0;
  std::string internalName;
  std::string shortName;
  std::string longName;
  std::string baseUnit;  // "" without a fixed conversion
  struct Group {
    int group;
    bool displayed;
  };
  std::vector<Group> groups;
};

struct GroupMember {
  int unit = 0;
  bool displayed = true;
  bool hasEntry = true;   // a unit has this number
  std::string shortName;  // of the unit
};

struct GroupRow {
  int group = 0;
  std::string name;
  std::vector<GroupMember> members;
};

struct NorthRow {
  int reference = 0;
  std::string internalName;
  std::string shortName;
  std::string longName;
};

// What the interfaces enumerate, in the library's order.
std::vector<int> DataKinds(_Lexo::XLexoAPI& api);
std::vector<int> Units(_Lexo::XLexoAPI& api);
std::vector<int> UnitGroups(_Lexo::XLexoAPI& api);
std::vector<int> NorthReferences(_Lexo::XLexoAPI& api);

// The members of a unit group and the coded values of a data kind, in the
// library's order.
std::vector<int> MembersOf(_Unit::XLexoUnitAPI& units, int group);
std::vector<int> EnumValues(_Donnees::XLexoDataAPI& data, int kind);
// The one base unit that the units of a group convert to; "" when they
// convert to none (or to two, as the gradient's do).
std::string BaseUnitOfGroup(_Lexo::XLexoAPI& api, int group);

DataKindRow ReadDataKind(_Lexo::XLexoAPI& api, int kind);
UnitRow ReadUnit(_Lexo::XLexoAPI& api, int unit);
GroupRow ReadGroup(_Lexo::XLexoAPI& api, int group);
NorthRow ReadNorth(_Lexo::XLexoAPI& api, int reference);

struct Snapshot {
  std::vector<DataKindRow> dataKinds;  // the catalogue in walk order, then those registered at run time
  std::vector<UnitRow> units;
  std::vector<GroupRow> unitGroups;
  std::vector<NorthRow> northReferences;
};

Snapshot TakeSnapshot(_Lexo::XLexoAPI& api);

// A text of the library in UTF-8, and back in the library's form (to
// compare an argument as the library compares).
std::string Utf8OfLibrary(const CString& text);
std::string LibraryForm(const std::string& utf8);

// "3 VitFond", "29 VitesseNoeud (kn)".
std::string KindEntry(const DataKindRow& row);
std::string UnitEntry(const UnitRow& row);

}  // namespace lexotool

#endif  // LEXO_TOOLS_SNAPSHOT_H_
