/*
 * Turns the library's numbered entries into plain rows. The lists of numbers come first: catalogue
 * kinds from the library's own walk, run-time kinds, groups and north references by trying numbers
 * in turn until an answer is empty, and units by collecting the members of the groups. A Read
 * function then makes one row from one number, converting each text to UTF-8 on the way, and
 * TakeSnapshot joins both steps for the four lists. Nothing is cached between calls, so each call
 * asks the library again.
 */
#include "Snapshot.h"

#include <climits>
#include <set>

#include "LibraryText.h"

namespace lexotool {
std::string Utf8OfLibrary(const CString& text) { return Utf8OfLibraryText(text.GetStdString()); }

std::string LibraryForm(const std::string& utf8) { return LibraryTextForm(utf8); }

std::vector<int> MembersOf(_Unit::XLexoUnitAPI& units, int group) {
  CUIntArray members;
  units.GetUnitsOfGroup(group, members);
  std::vector<int> out;
  for (int i = 0; i < members.GetSize(); ++i) out.push_back(static_cast<int>(members[i]));
  return out;
}

// The values come back in the order the library fills the array; they are not sorted and need not
// run on from zero.
std::vector<int> EnumValues(_Donnees::XLexoDataAPI& data, int kind) {
  CArray<int, int> values;
  data.GetEnumValues(kind, values);
  std::vector<int> out;
  for (int i = 0; i < values.GetSize(); ++i) out.push_back(values[i]);
  return out;
}

// The set folds equal names together, so three members that convert to "m", "m" and nothing leave
// one entry and the answer is "m". Members without a base unit are skipped and do not spoil the
// result.
std::string BaseUnitOfGroup(_Lexo::XLexoAPI& api, int group) {
  std::set<std::string> bases;
  for (int member : MembersOf(*api.GetUnitAPI(), group)) {
    const std::string base = Utf8OfLibrary(api.GetUnitConversionAPI()->GetBaseUnit(member));
    if (!base.empty()) bases.insert(base);
  }
  // With "K" and "m" in the set there is no single answer, so the result is empty, just as for a
  // group where no member converts.
  return bases.size() == 1 ? *bases.begin() : std::string();
}

// The catalogue (its walk), then the data kinds registered by the host or
// at start-up, which take -1, -2, ... in turn.
std::vector<int> DataKinds(_Lexo::XLexoAPI& api) {
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
  std::vector<int> kinds;
  // GetNextType moves kind on in place, which is why the loop has no increment of its own. The end
  // type is a stop mark and is not listed.
  for (int kind = data.GetFirstType(); kind != data.GetEndType(); data.GetNextType(kind)) kinds.push_back(kind);
  // The first number without an internal name ends the walk: with names at -1 and -2 and none at
  // -3, two kinds are added. The INT_MIN test stops the countdown before it could overflow.
  for (int kind = -1; kind > INT_MIN && !data.GetInternalName(kind).IsEmpty(); --kind) kinds.push_back(kind);
  return kinds;
}

// Unit groups run on from the no-unit group while they have members.
std::vector<int> UnitGroups(_Lexo::XLexoAPI& api) {
  _Unit::XLexoUnitAPI& units = *api.GetUnitAPI();
  std::vector<int> groups;
  for (int group = NoUnitGroup; group < INT_MAX; ++group) {
    // Both answers must be empty to stop, so a group that has a name but no members is still
    // listed and the groups after it are still reached.
    if (MembersOf(units, group).empty() && units.GetGroupName(group).IsEmpty()) break;
    groups.push_back(group);
  }
  return groups;
}

// Every unit belongs to a group: the members that have an entry.
std::vector<int> Units(_Lexo::XLexoAPI& api) {
  _Unit::XLexoUnitAPI& units = *api.GetUnitAPI();
  // A unit may belong to several groups; the set keeps it once and puts the result in ascending
  // order of unit number.
  std::set<int> found;
  for (int group : UnitGroups(api)) {
    for (int unit : MembersOf(units, group)) {
      // Groups can list member numbers that no unit has. They are left out here, while ReadGroup
      // keeps them and marks them.
      if (!units.GetUnitInternalName(unit).IsEmpty()) found.insert(unit);
    }
  }
  return std::vector<int>(found.begin(), found.end());
}

std::vector<int> NorthReferences(_Lexo::XLexoAPI& api) {
  _GeoMag::XLexoGeoMagAPI& north = *api.GetGeoMagAPI();
  std::vector<int> references;
  // References count from 1 without gaps, and the first one without an internal name ends the
  // list.
  for (int reference = 1; reference < INT_MAX && !north.GetGeoMagInternalName(reference).IsEmpty(); ++reference) {
    references.push_back(reference);
  }
  return references;
}

DataKindRow ReadDataKind(_Lexo::XLexoAPI& api, int kind) {
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
  _SignalK::XLexoSignalKAPI& signalk = *api.GetSignalKAPI();
  DataKindRow row;
  row.kind = kind;
  row.internalName = Utf8OfLibrary(data.GetInternalName(kind));
  row.group = data.GetGroup(kind);
  row.shortName = Utf8OfLibrary(data.GetShortName(kind));
  row.longName = Utf8OfLibrary(data.GetLongName(kind, false));
  // Without a secondary number the optional stays unset, which keeps "none" apart from a real
  // number 0.
  if (data.HasSecondaryNumber(kind)) row.secondaryNumber = data.GetSecondaryNumberFromType(kind);
  row.unitGroup = api.GetUnitConversionAPI()->GetUnitGroupOfType(kind);
  // Needs row.unitGroup from the line above, because the base unit is worked out from the whole
  // group and not from the data kind.
  row.baseUnit = BaseUnitOfGroup(api, row.unitGroup);
  row.signalKPath = Utf8OfLibrary(signalk.GetPath(kind));
  for (int value : EnumValues(data, kind)) {
    row.labels.push_back(LabelRow{value, Utf8OfLibrary(data.GetEnumShortName(kind, value)),
                                  Utf8OfLibrary(data.GetEnumLongName(kind, value)),
                                  Utf8OfLibrary(signalk.GetEnumSignalKValue(kind, value))});
  }
  return row;
}

UnitRow ReadUnit(_Lexo::XLexoAPI& api, int unit) {
  _Unit::XLexoUnitAPI& units = *api.GetUnitAPI();
  UnitRow row;
  row.unit = unit;
  row.internalName = Utf8OfLibrary(units.GetUnitInternalName(unit));
  row.shortName = Utf8OfLibrary(units.GetUnitShortName(unit));
  row.longName = Utf8OfLibrary(units.GetUnitLongName(unit));
  row.baseUnit = Utf8OfLibrary(api.GetUnitConversionAPI()->GetBaseUnit(unit));
  // Groups that do not display the unit are kept too, with the flag false, so that a table can
  // mark them.
  for (int group : units.GetGroupsOfUnit(unit))
    row.groups.push_back({group, units.IsUnitDisplayedInGroup(unit, group)});
  return row;
}

GroupRow ReadGroup(_Lexo::XLexoAPI& api, int group) {
  _Unit::XLexoUnitAPI& units = *api.GetUnitAPI();
  GroupRow row;
  row.group = group;
  row.name = Utf8OfLibrary(units.GetGroupName(group));
  for (int unit : MembersOf(units, group)) {
    row.members.push_back(GroupMember{unit, units.IsUnitDisplayedInGroup(unit, group),
                                      !units.GetUnitInternalName(unit).IsEmpty(),
                                      Utf8OfLibrary(units.GetUnitShortName(unit))});
  }
  return row;
}

NorthRow ReadNorth(_Lexo::XLexoAPI& api, int reference) {
  _GeoMag::XLexoGeoMagAPI& north = *api.GetGeoMagAPI();
  return NorthRow{reference, Utf8OfLibrary(north.GetGeoMagInternalName(reference)),
                  Utf8OfLibrary(north.GetGeoMagShortName(reference)),
                  Utf8OfLibrary(north.GetGeoMagLongName(reference))};
}

// The rows own their strings, so a snapshot can be read without going back to the library. The
// lists are filled one after another and do not refer to each other except by number.
Snapshot TakeSnapshot(_Lexo::XLexoAPI& api) {
  Snapshot snapshot;
  for (int kind : DataKinds(api)) snapshot.dataKinds.push_back(ReadDataKind(api, kind));
  for (int unit : Units(api)) snapshot.units.push_back(ReadUnit(api, unit));
  for (int group : UnitGroups(api)) snapshot.unitGroups.push_back(ReadGroup(api, group));
  for (int reference : NorthReferences(api)) snapshot.northReferences.push_back(ReadNorth(api, reference));
  return snapshot;
}

std::string KindEntry(const DataKindRow& row) { return std::to_string(row.kind) + " " + row.internalName; }

std::string UnitEntry(const UnitRow& row) {
  // A unit without a short name gets no empty brackets: "29 VitesseNoeud" instead of "29
  // VitesseNoeud ()".
  return std::to_string(row.unit) + " " + row.internalName + (row.shortName.empty() ? "" : " (" + row.shortName + ")");
}

}  // namespace lexotool
