// lexo: prints the whole dictionary as a host sees it, through GetLexoAPI of
// the library next to this program and the language pack next to it.

#include <cstdio>
#include <list>
#include <string>

#include "lexo/Lexo.h"

namespace {

void PrintDataKinds(_Donnees::XLexoDataAPI& data) {
  std::printf("Data kinds\n%-6s %-26s %-5s %-16s %s\n", "kind", "internal name", "group", "short name", "long name");
  for (int kind = data.GetFirstType(); kind != data.GetEndType(); data.GetNextType(kind)) {
    std::printf("%-6d %-26s %-5d %-16s %s\n", kind, data.GetInternalName(kind).GetString(), data.GetGroup(kind),
                data.GetShortName(kind).GetString(), data.GetLongName(kind, false).GetString());
  }
}

void PrintUnits(_Unit::XLexoUnitAPI& units) {
  std::printf("\nUnits\n%-5s %-34s %-8s %s\n", "unit", "internal name", "short", "long name");
  for (int unit = 1; unit <= 55; ++unit) {
    const CString internalName = units.GetUnitInternalName(unit);
    if (internalName.IsEmpty()) continue;
    std::printf("%-5d %-34s %-8s %s\n", unit, internalName.GetString(), units.GetUnitShortName(unit).GetString(),
                units.GetUnitLongName(unit).GetString());
  }
  std::printf("\nUnit groups (members; * not displayed)\n");
  for (int group = NoUnitGroup; group <= NoUnitGroup + 17; ++group) {
    CUIntArray members;
    units.GetUnitsOfGroup(group, members);
    std::string list;
    for (int i = 0; i < members.GetSize(); ++i) {
      const int unit = static_cast<int>(members[i]);
      if (!list.empty()) list += ", ";
      list += std::to_string(unit);
      if (!units.IsUnitDisplayedInGroup(unit, group)) list += "*";
    }
    std::printf("%-6d %-22s %s\n", group, units.GetGroupName(group).GetString(), list.c_str());
  }
}

void PrintNorth(_GeoMag::XLexoGeoMagAPI& north) {
  std::printf("\nNorth references\n");
  for (int reference = 1; reference <= 2; ++reference) {
    std::printf("%-2d %-12s %-6s %s\n", reference, north.GetGeoMagInternalName(reference).GetString(),
                north.GetGeoMagShortName(reference).GetString(), north.GetGeoMagLongName(reference).GetString());
  }
}

void PrintLabels(_Donnees::XLexoDataAPI& data) {
  std::printf("\nLabels of coded values\n");
  for (int kind = data.GetFirstType(); kind != data.GetEndType(); data.GetNextType(kind)) {
    CArray<int, int> values;
    if (!data.GetEnumValues(kind, values)) continue;
    std::printf("%d %s\n", kind, data.GetInternalName(kind).GetString());
    for (int i = 0; i < values.GetSize(); ++i) {
      std::printf("  %-5d %-28s %s\n", values[i], data.GetEnumShortName(kind, values[i]).GetString(),
                  data.GetEnumLongName(kind, values[i]).GetString());
    }
  }
}

}  // namespace

int main() {
  _Lexo::XLexoAPI* api = GetLexoAPI();
  PrintDataKinds(*api->GetDataAPI());
  PrintUnits(*api->GetUnitAPI());
  PrintNorth(*api->GetGeoMagAPI());
  PrintLabels(*api->GetDataAPI());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
