#include "SignalK.h"

#include <climits>
#include <set>

#include "Output.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace {

using lexotool::JsonString;
using lexotool::Table;

constexpr char kHelp[] =
    "Usage: lexo signalk [--json | --base-deltas]\n"
    "data kinds as Signal K paths, for a Signal K server\n"
    "The data kinds that have a Signal K path: number, names, path (relative to the\n"
    "vessel; a member of an object value as path.member), unit group and base unit, the\n"
    "SI unit the values are in. With --json, one JSON document:\n"
    "  {\"format\": 1,\n"
    "   \"paths\": [{\"kind\": int, \"internalName\": str, \"shortName\": str, \"longName\": str,\n"
    "              \"path\": str, \"unitGroup\": int, \"baseUnit\": str|null,\n"
    "              \"values\": [{\"value\": int, \"signalKValue\": str}]}]}\n"
    "where values pairs the labelled codes with the values of the path's enumeration.\n"
    "With --base-deltas, a Signal K delta document for a server's baseDeltas.json: meta\n"
    "of every path for vessels.self, with displayName (the short name), shortName,\n"
    "longName and units (the base unit), in the language of the pack in use; refused\n"
    "(exit code 2) when no pack was read.\n";

int Usage(const std::string& message, std::FILE* err) {
  std::fprintf(err, "lexo: %s\nRun 'lexo signalk --help' for its usage.\n", message.c_str());
  return 2;
}

// A text of the library in UTF-8: on Windows the interfaces speak the ANSI
// code page.
std::string Str(const CString& s) {
#if defined(_WIN32)
  const std::string text = s.GetStdString();
  if (text.empty() || text.size() > static_cast<size_t>(INT_MAX)) return text;
  const int n = static_cast<int>(text.size());
  const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), n, nullptr, 0);
  if (wideLength <= 0) return text;
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), n, &wide[0], wideLength);
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, &out[0], length, nullptr, nullptr);
  return out;
#else
  return s.GetStdString();
#endif
}

std::string JsonField(const char* key, const std::string& value) { return JsonString(key) + ": " + value; }
std::string JsonOrNull(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

std::vector<unsigned> MembersOf(_Lexo::XLexoAPI& api, int group) {
  CUIntArray members;
  api.GetUnitAPI()->GetUnitsOfGroup(group, members);
  std::vector<unsigned> out;
  for (int i = 0; i < members.GetSize(); ++i) out.push_back(members[i]);
  return out;
}

std::string BaseUnitOfKind(_Lexo::XLexoAPI& api, int kind) {
  std::set<std::string> bases;
  for (unsigned member : MembersOf(api, api.GetUnitConversionAPI()->GetUnitGroupOfType(kind))) {
    const std::string base = Str(api.GetUnitConversionAPI()->GetBaseUnit(static_cast<int>(member)));
    if (!base.empty()) bases.insert(base);
  }
  return bases.size() == 1 ? *bases.begin() : std::string();
}

// The kinds that have a Signal K path, in walk order.
std::vector<int> MappedKinds(_Lexo::XLexoAPI& api) {
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
  std::vector<int> kinds;
  for (int kind = data.GetFirstType(); kind != data.GetEndType(); data.GetNextType(kind)) {
    if (!api.GetSignalKAPI()->GetPath(kind).IsEmpty()) kinds.push_back(kind);
  }
  return kinds;
}

void PrintTable(_Lexo::XLexoAPI& api, std::FILE* out) {
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
  Table table({{"kind", true},
               {"internal name", false},
               {"short name", false},
               {"long name", false},
               {"Signal K path", false},
               {"unit group", true},
               {"base unit", false}});
  for (int kind : MappedKinds(api)) {
    const int group = api.GetUnitConversionAPI()->GetUnitGroupOfType(kind);
    table.Add({std::to_string(kind), Str(data.GetInternalName(kind)), Str(data.GetShortName(kind)),
               Str(data.GetLongName(kind, false)), Str(api.GetSignalKAPI()->GetPath(kind)),
               group == NoUnitGroup ? std::string() : std::to_string(group), BaseUnitOfKind(api, kind)});
  }
  table.Print(out);
}

void PrintJson(_Lexo::XLexoAPI& api, std::FILE* out) {
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
  _SignalK::XLexoSignalKAPI& signalk = *api.GetSignalKAPI();
  std::fprintf(out, "{\n  \"format\": 1,\n  \"paths\": [");
  bool first = true;
  for (int kind : MappedKinds(api)) {
    std::string values;
    CArray<int, int> codes;
    data.GetEnumValues(kind, codes);
    for (int i = 0; i < codes.GetSize(); ++i) {
      const std::string signalKValue = Str(signalk.GetEnumSignalKValue(kind, codes[i]));
      if (signalKValue.empty()) continue;
      values += (values.empty() ? "" : ", ") + std::string("{") + JsonField("value", std::to_string(codes[i])) + ", " +
                JsonField("signalKValue", JsonString(signalKValue)) + "}";
    }
    const std::string item =
        "{" + JsonField("kind", std::to_string(kind)) + ", " +
        JsonField("internalName", JsonString(Str(data.GetInternalName(kind)))) + ", " +
        JsonField("shortName", JsonString(Str(data.GetShortName(kind)))) + ", " +
        JsonField("longName", JsonString(Str(data.GetLongName(kind, false)))) + ", " +
        JsonField("path", JsonString(Str(signalk.GetPath(kind)))) + ", " +
        JsonField("unitGroup", std::to_string(api.GetUnitConversionAPI()->GetUnitGroupOfType(kind))) + ", " +
        JsonField("baseUnit", JsonOrNull(BaseUnitOfKind(api, kind))) + ", " + JsonField("values", "[" + values + "]") +
        "}";
    std::fprintf(out, "%s\n    %s", first ? "" : ",", item.c_str());
    first = false;
  }
  std::fprintf(out, "\n  ]\n}\n");
}

void PrintBaseDeltas(_Lexo::XLexoAPI& api, std::FILE* out) {
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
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
}

}  // namespace

int SignalKMain(_Lexo::XLexoAPI& api, bool packRead, const std::vector<std::string>& args, std::FILE* out,
                std::FILE* err) {
  bool json = false;
  bool baseDeltas = false;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, out);
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (arg == "--base-deltas") {
      baseDeltas = true;
    } else if (arg.rfind("-", 0) == 0) {
      return Usage("unknown option '" + arg + "' for 'signalk'.", err);
    } else {
      return Usage("'signalk' takes no arguments other than --json or --base-deltas.", err);
    }
  }
  if (json && baseDeltas) return Usage("'signalk' takes --json or --base-deltas, not both.", err);
  if (baseDeltas) {
    if (!packRead) {
      std::fprintf(err,
                   "lexo: no language pack was read, so the base deltas would hold empty names; nothing written.\n");
      return 2;
    }
    PrintBaseDeltas(api, out);
  } else if (json) {
    PrintJson(api, out);
  } else {
    PrintTable(api, out);
  }
  return 0;
}
