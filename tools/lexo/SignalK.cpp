#include "SignalK.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "Output.h"
#include "Resolve.h"
#include "Snapshot.h"
#include "TextReport.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lexotool {
namespace {

using Json = nlohmann::ordered_json;
using _Donnees::XLexoDataAPI;
using _Unit::XLexoUnitAPI;

// The source name of the meta Lexo writes; a merge finds its own update by it.
constexpr const char* kSource = "lexo";

// --- Fixed tables ---

// The display-unit category of the server for a unit group, by the units the
// path carries (latitude and longitude are in degrees, not the angle group's
// radian). Groups without one (electric consumption, gradient,
// concentration) get no displayUnits.
struct Category {
  int group;
  const char* pathUnits;
  const char* category;
};
constexpr Category kCategories[] = {
    {10001, "rad", "angle"},        {10001, "deg", "angleDegrees"}, {10002, "m", "distance"},
    {10003, "m", "depth"},          {10004, "m", "length"},         {10005, "m2", "area"},
    {10006, "Pa", "pressure"},      {10007, "m/s", "speed"},        {10008, "K", "temperature"},
    {10009, "m3", "volume"},        {10010, "m3/s", "volumeRate"},  {10012, "s", "time"},
    {10013, "ratio", "percentage"}, {10014, "V", "voltage"},        {10016, "rad/s", "angularVelocity"},
};

// The server's target-unit key of a Lexo unit; units without one (km², mi²,
// NM², are, V/h, months, years, °/min, the concentrations) are not offered.
struct TargetUnit {
  int unit;
  const char* key;
};
constexpr TargetUnit kTargetUnits[] = {
    {2, "degree"},    {3, "arcminute"},  {4, "arcsecond"},  {5, "radian"},  {6, "cm"},          {7, "meter"},
    {8, "kilometer"}, {9, "mile"},       {10, "naut-mile"}, {11, "fathom"}, {12, "inch"},       {13, "foot"},
    {15, "m2"},       {19, "sqft"},      {20, "hectare"},   {24, "mbar"},   {25, "bar"},        {26, "Pa"},
    {27, "inHg"},     {28, "mmHg"},      {29, "kn"},        {30, "m/s"},    {31, "km/h"},       {32, "mph"},
    {33, "C"},        {34, "F"},         {35, "liter"},     {36, "gallon"}, {37, "gallon-imp"}, {38, "L/h"},
    {39, "gal/h"},    {40, "gal-imp/h"}, {42, "second"},    {43, "minute"}, {44, "hour"},       {45, "day"},
    {48, "percent"},  {49, "V"},
};

// The members of the object values that hold a mapped member, as the Signal K
// specification gives them: the server merges meta one key deep, so meta of
// the object's path with "properties" must carry every member.
struct ValueObject {
  const char* path;
  const char* properties;
};
constexpr ValueObject kValueObjects[] = {
    {"navigation.position",
     R"({"longitude": {"type": "number", "description": "Longitude", "units": "deg", "example": 4.98765245},
         "latitude": {"type": "number", "description": "Latitude", "units": "deg", "example": 52.0987654},
         "altitude": {"type": "number", "description": "Altitude", "units": "m"}})"},
    {"navigation.attitude",
     R"({"roll": {"type": "number", "description": "Vessel roll, +ve is list to starboard", "units": "rad"},
         "pitch": {"type": "number", "description": "Pitch, +ve is bow up", "units": "rad"},
         "yaw": {"type": "number", "description": "Yaw, +ve is heading change to starboard", "units": "rad"}})"},
    {"environment.current",
     R"({"drift": {"type": "number", "description": "The speed component of the water current vector",
                   "example": 3.12, "units": "m/s"},
         "setTrue": {"type": "number",
                     "description": "The direction component of the water current vector referenced to true (geographic) north",
                     "example": 123.45, "units": "rad"},
         "setMagnetic": {"type": "number",
                         "description": "The direction component of the water current vector referenced to magnetic north",
                         "example": 131.22, "units": "rad"}})"},
    {"navigation.closestApproach",
     R"({"distance": {"description": "Closest Point of Approach (CPA), distance between own vessel and other vessel, based on current speeds, headings and positions",
                      "type": "number", "units": "m", "example": 31.2},
         "timeTo": {"description": "Time to Closest Point of Approach (TCPA), between own vessel and other vessel, based on current speeds, headings and positions",
                    "type": "number", "units": "s", "example": 312}})"},
    {"design.aisShipType",
     R"({"id": {"type": "number", "description": "The ship type number"},
         "name": {"type": "string", "description": "The ship type name"}})"},
    {"design.draft",
     R"({"minimum": {"description": "The minimum draft of the vessel", "type": "number", "units": "m"},
         "maximum": {"description": "The maximum draft of the vessel", "type": "number", "units": "m"},
         "current": {"description": "The current draft of the vessel", "type": "number", "units": "m"},
         "canoe": {"description": "The draft of the vessel without protrusions such as keel, centerboard, rudder",
                   "type": "number", "units": "m"}})"},
    {"design.length",
     R"({"overall": {"type": "number", "description": "Length overall", "units": "m"},
         "hull": {"type": "number", "description": "Length of hull", "units": "m"},
         "waterline": {"type": "number", "description": "Length at waterline", "units": "m"}})"},
};

// The keys of a meta entry that Lexo writes and a merge may change; every
// other key (zones, displayScale, timeout, supportsPut, ...) is the user's.
constexpr const char* kOwnedKeys[] = {"displayName",  "shortName",      "longName", "units",
                                      "displayUnits", "possibleValues", "enum"};

bool IsOwnedKey(const std::string& key) {
  return std::any_of(std::begin(kOwnedKeys), std::end(kOwnedKeys), [&](const char* owned) { return key == owned; });
}

// The vessel's identity (name, MMSI, call sign, IMO number) sits in the root
// object and its static groups; the server keeps no meta for it.
bool IsIdentityPath(const std::string& path) {
  return path.find('.') == std::string::npos || path.rfind("communication.", 0) == 0 ||
         path.rfind("registrations.", 0) == 0;
}

// --- The display units ---

const char* CategoryOf(int group, const std::string& pathUnits) {
  for (const Category& c : kCategories) {
    if (c.group == group && pathUnits == c.pathUnits) return c.category;
  }
  return nullptr;
}

const char* TargetUnitOf(int unit) {
  for (const TargetUnit& t : kTargetUnits) {
    if (t.unit == unit) return t.key;
  }
  return nullptr;
}

// The unit a group shows by default: its first member that the group
// displays and that the server knows; 0 for none.
int DefaultUnit(XLexoUnitAPI& units, int group) {
  for (int unit : MembersOf(units, group)) {
    if (units.IsUnitDisplayedInGroup(unit, group) && TargetUnitOf(unit) != nullptr) return unit;
  }
  return 0;
}

// --- The mapping, row by row ---

struct Row {
  DataKindRow entry;      // the data kind's names, labels and units; its path is entry.signalKPath
  std::string valuePath;  // the path of the value: path itself, or the object of which member is a member
  std::string member;
  int north = 0;  // 1 true, 2 magnetic, 0 none
  std::string magneticPath;
  std::string pathUnits;
  int context = 1;  // 1 the own vessel, 2 another vessel
  int unit = 0;     // the chosen unit of the group, 0 for none
  const char* category = nullptr;
  const char* targetUnit = nullptr;
};

// The member of an object value that a path names, given the object's path;
// "" when path is not one of its members.
std::string MemberIn(const std::string& path, const std::string& valuePath) {
  if (valuePath.empty() || path.size() <= valuePath.size() + 1 || path.compare(0, valuePath.size(), valuePath) != 0 ||
      path[valuePath.size()] != '.') {
    return std::string();
  }
  return path.substr(valuePath.size() + 1);
}

Row RowOf(_Lexo::XLexoAPI& api, int kind, const std::map<int, int>& chosen) {
  _SignalK::XLexoSignalKAPI& signalk = *api.GetSignalKAPI();
  Row row;
  row.entry = ReadDataKind(api, kind);
  const std::string& path = row.entry.signalKPath;
  row.member = Utf8OfLibrary(signalk.GetPathMember(kind));
  row.valuePath = row.member.empty() || path.size() <= row.member.size()
                      ? path
                      : path.substr(0, path.size() - row.member.size() - 1);
  row.north = signalk.GetNorthOfPath(signalk.GetPath(kind));
  row.magneticPath = Utf8OfLibrary(signalk.GetPathOfNorth(kind, 2));
  row.pathUnits = Utf8OfLibrary(signalk.GetPathUnits(kind));
  row.context = signalk.GetPathContext(kind);
  const int group = row.entry.unitGroup;
  row.category = CategoryOf(group, row.pathUnits);
  if (row.category != nullptr) {
    const auto found = chosen.find(group);
    row.unit = found != chosen.end() ? found->second : DefaultUnit(*api.GetUnitAPI(), group);
    row.targetUnit = TargetUnitOf(row.unit);
  }
  return row;
}

std::vector<Row> Rows(_Lexo::XLexoAPI& api, const std::map<int, int>& chosen) {
  std::vector<Row> rows;
  for (int kind : DataKinds(api)) {
    if (!api.GetSignalKAPI()->GetPath(kind).IsEmpty()) rows.push_back(RowOf(api, kind, chosen));
  }
  return rows;
}

Json OrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }
Json OrNull(const char* text) { return text == nullptr ? Json(nullptr) : Json(text); }

// --- The meta of the base deltas ---

// The names, units, display units and enumeration labels of a row, for the
// path under the north reference given (0 for the row's own path).
Json RowMeta(_Lexo::XLexoAPI& api, const Row& row, int north) {
  std::string shortName = row.entry.shortName;
  std::string longName = row.entry.longName;
  if (north != 0) {
    // The magnetic twin of a path is named with its north reference.
    const std::string northShort = Utf8OfLibrary(api.GetGeoMagAPI()->GetGeoMagShortName(north));
    const std::string northLong = Utf8OfLibrary(api.GetGeoMagAPI()->GetGeoMagLongName(north));
    if (!shortName.empty() && !northShort.empty()) shortName += " " + northShort;
    if (!longName.empty() && !northLong.empty()) longName += " (" + northLong + ")";
  }
  Json meta = Json::object();
  if (!shortName.empty()) {
    meta["displayName"] = shortName;
    meta["shortName"] = shortName;
  }
  if (!longName.empty()) meta["longName"] = longName;
  if (!row.pathUnits.empty()) meta["units"] = row.pathUnits;
  if (row.category != nullptr) {
    meta["displayUnits"] = {{"category", row.category}};
    if (row.targetUnit != nullptr) meta["displayUnits"]["targetUnit"] = row.targetUnit;
  }
  Json possible = Json::array();
  Json values = Json::array();
  for (const LabelRow& label : row.entry.labels) {
    if (label.signalKValue.empty()) continue;
    possible.push_back({{"value", label.signalKValue}, {"title", label.longName}, {"abbrev", label.shortName}});
    values.push_back(label.signalKValue);
  }
  if (!values.empty()) {
    meta["possibleValues"] = possible;
    meta["enum"] = values;
  }
  return meta;
}

Json SpecProperties(const std::string& valuePath) {
  for (const ValueObject& object : kValueObjects) {
    if (valuePath == object.path) return Json::parse(object.properties);
  }
  return Json::object();
}

// The delta of the base deltas: one update of Lexo's own source for the own
// vessel, with the pack's language. Meta is keyed by path alone (the server
// applies it in every context), so the paths of another vessel's values are
// named here too, but for its design facts (beam, length): the own vessel
// has them as well, and a target's name would mislabel the boat's own.
Json BaseDeltas(_Lexo::XLexoAPI& api, const std::vector<Row>& rows, const std::string& language) {
  Json entries = Json::array();
  std::map<std::string, size_t> index;  // path -> its entry
  const auto entryFor = [&](const std::string& path) -> Json& {
    const auto found = index.find(path);
    if (found != index.end()) return entries[found->second]["value"];
    index[path] = entries.size();
    entries.push_back({{"path", path}, {"value", Json::object()}});
    return entries.back()["value"];
  };
  // A meta for path, or for a member of the object valuePath.
  const auto add = [&](const std::string& path, const std::string& valuePath, const Json& meta) {
    const std::string member = MemberIn(path, valuePath);
    if (member.empty()) {
      entryFor(path).update(meta);
      return;
    }
    Json& object = entryFor(valuePath);
    if (!object.contains("properties")) object["properties"] = SpecProperties(valuePath);
    object["properties"][member].update(meta);
  };
  for (const Row& row : rows) {
    // The server keys meta by the exact path: a * of a device's identifier
    // would name nothing.
    if (IsIdentityPath(row.entry.signalKPath) || row.entry.signalKPath.find('*') != std::string::npos) continue;
    if (row.context == 2 && row.entry.signalKPath.rfind("design.", 0) == 0) continue;
    add(row.entry.signalKPath, row.valuePath, RowMeta(api, row, 0));
    if (!row.magneticPath.empty()) add(row.magneticPath, row.valuePath, RowMeta(api, row, 2));
  }
  Json update = {{"meta", entries}, {"$source", kSource}};
  if (!language.empty()) update["language"] = language;
  return Json::array({{{"context", "vessels.self"}, {"updates", Json::array({update})}}});
}

// --- The export ---

Json Export(_Lexo::XLexoAPI& api, const std::vector<Row>& rows, const std::string& language) {
  XLexoUnitAPI& units = *api.GetUnitAPI();
  Json paths = Json::array();
  std::set<int> groups;
  for (const Row& row : rows) {
    Json values = Json::array();
    for (const LabelRow& label : row.entry.labels) {
      if (!label.signalKValue.empty()) values.push_back({{"value", label.value}, {"signalKValue", label.signalKValue}});
    }
    Json labels = Json::array();
    for (const LabelRow& label : row.entry.labels) {
      labels.push_back({{"value", label.value}, {"shortName", label.shortName}, {"longName", label.longName}});
    }
    if (row.category != nullptr) groups.insert(row.entry.unitGroup);
    paths.push_back({{"kind", row.entry.kind},
                     {"internalName", row.entry.internalName},
                     {"shortName", row.entry.shortName},
                     {"longName", row.entry.longName},
                     {"path", row.entry.signalKPath},
                     {"unitGroup", row.entry.unitGroup},
                     {"baseUnit", OrNull(row.entry.baseUnit)},
                     {"values", values},
                     {"labels", labels},
                     {"language", OrNull(language)},
                     {"valuePath", row.valuePath},
                     {"member", OrNull(row.member)},
                     {"north", row.north},
                     {"magneticPath", OrNull(row.magneticPath)},
                     {"pathUnits", OrNull(row.pathUnits)},
                     {"context", row.context},
                     {"category", OrNull(row.category)},
                     {"unit", row.unit == 0 ? Json(nullptr) : Json(row.unit)},
                     {"targetUnit", OrNull(row.targetUnit)}});
  }
  // The unit groups of the mapped kinds, with the units a user may choose.
  Json unitGroups = Json::array();
  for (int group : groups) {
    Json members = Json::array();
    for (int unit : MembersOf(units, group)) {
      if (!units.IsUnitDisplayedInGroup(unit, group) || TargetUnitOf(unit) == nullptr) continue;
      members.push_back({{"unit", unit},
                         {"shortName", Utf8OfLibrary(units.GetUnitShortName(unit))},
                         {"longName", Utf8OfLibrary(units.GetUnitLongName(unit))},
                         {"targetUnit", TargetUnitOf(unit)}});
    }
    unitGroups.push_back({{"group", group},
                          {"name", Utf8OfLibrary(units.GetGroupName(group))},
                          {"defaultUnit", DefaultUnit(units, group)},
                          {"units", members}});
  }
  // The meta of a path with a device's *, for a client that names each
  // device's path as it appears.
  Json templates = Json::array();
  for (const Row& row : rows) {
    if (row.entry.signalKPath.find('*') != std::string::npos && row.member.empty())
      templates.push_back({{"path", row.entry.signalKPath}, {"value", RowMeta(api, row, 0)}});
  }
  return {{"format", 1},
          {"language", OrNull(language)},
          {"paths", paths},
          {"unitGroups", unitGroups},
          {"baseDeltas", BaseDeltas(api, rows, language)},
          {"templates", templates}};
}

// JSON text with ", " and ": " between items, containers spread over lines
// down to expand levels (one row, or one meta entry, per line); a key of
// spread gives the levels below it. Bytes that are not UTF-8 become U+FFFD.
void Write(const Json& json, const std::string& indent, int expand, std::string* out,
           const std::map<std::string, int>& spread = {}) {
  if (!json.is_structured() || json.empty() || expand <= 0) {
    if (!json.is_structured()) {
      *out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    const bool object = json.is_object();
    *out += object ? "{" : "[";
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
      *out += first ? "" : ", ";
      first = false;
      if (object) *out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
      Write(*it, indent, 0, out);
    }
    *out += object ? "}" : "]";
    return;
  }
  const bool object = json.is_object();
  const std::string inner = indent + "  ";
  *out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto it = json.begin(); it != json.end(); ++it) {
    *out += (first ? "" : ",\n") + inner;
    first = false;
    int below = expand - 1;
    if (object) {
      *out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
      const auto found = spread.find(it.key());
      if (found != spread.end()) below = found->second;
    }
    Write(*it, inner, below, out);
  }
  *out += "\n" + indent + (object ? "}" : "]");
}

// The levels of a delta document down to its meta entries.
constexpr int kDeltaLevels = 5;

std::string Dump(const Json& json, int expand, const std::map<std::string, int>& spread = {}) {
  std::string out;
  Write(json, std::string(), expand, &out, spread);
  return out;
}

// --- The merge into a server's baseDeltas.json ---

// Where a top-level element of a JSON array sits in its text.
struct Span {
  size_t begin;
  size_t end;
};

// The spans of the elements of the array that text (valid JSON) holds, and
// the offset of its closing bracket.
std::vector<Span> ArrayElements(const std::string& text, size_t* close) {
  std::vector<Span> spans;
  size_t i = text.find('[');
  int depth = 0;
  size_t begin = std::string::npos;
  size_t last = 0;  // one past the last character of the element so far
  for (++i; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if (depth == 0 && (c == ',' || c == ']')) {
      if (begin != std::string::npos) spans.push_back({begin, last});
      begin = std::string::npos;
      if (c == ']') {
        *close = i;
        return spans;
      }
      continue;
    }
    if (begin == std::string::npos) begin = i;
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
    last = i + 1;
  }
  *close = text.size();
  return spans;
}

// The spaces and tabs before offset on its line.
std::string IndentAt(const std::string& text, size_t offset) {
  size_t start = offset;
  while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
  if (start > 0 && text[start - 1] != '\n') return std::string();
  return text.substr(start, offset - start);
}

// json written at a place indented by indent: its lines after the first
// indented too.
std::string Indented(const Json& json, const std::string& indent) {
  std::string out;
  Write(json, indent, kDeltaLevels - 1, &out);
  return out;
}

// The update of Lexo's own source in a delta, or nullptr.
Json* LexoUpdate(Json& delta) {
  if (!delta.is_object() || !delta.contains("updates") || !delta["updates"].is_array()) return nullptr;
  for (Json& update : delta["updates"]) {
    if (update.is_object() && update.value("$source", Json()) == kSource) return &update;
  }
  return nullptr;
}

// A meta value with the keys Lexo owns set as generated says (those it no
// longer writes removed) and every other key kept, in place.
void MergeOwned(Json& existing, const Json& generated) {
  if (!existing.is_object()) {
    existing = generated;
    return;
  }
  for (auto it = existing.begin(); it != existing.end();) {
    if (IsOwnedKey(it.key()) && !generated.contains(it.key())) {
      it = existing.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [key, value] : generated.items()) {
    if (key == "properties" && existing.contains("properties") && existing["properties"].is_object() &&
        value.is_object()) {
      // A member's names are Lexo's, the other keys of a member the user's.
      for (const auto& [member, meta] : value.items()) {
        if (existing["properties"].contains(member)) {
          MergeOwned(existing["properties"][member], meta);
        } else {
          existing["properties"][member] = meta;
        }
      }
    } else if (IsOwnedKey(key) || !existing.contains(key)) {
      existing[key] = value;
    }
  }
}

// Lexo's update of existing brought to generated's: its language and meta
// replaced by path, keys Lexo does not own and paths it does not write kept.
void MergeUpdate(Json& existing, const Json& generated) {
  if (generated.contains("language")) {
    existing["language"] = generated["language"];
  } else {
    existing.erase("language");
  }
  if (!existing.contains("meta") || !existing["meta"].is_array()) existing["meta"] = Json::array();
  Json& meta = existing["meta"];
  for (const Json& entry : generated["meta"]) {
    const auto found = std::find_if(meta.begin(), meta.end(), [&](const Json& old) {
      return old.is_object() && old.value("path", Json()) == entry["path"];
    });
    if (found == meta.end()) {
      meta.push_back(entry);
    } else if (!found->contains("value")) {
      (*found)["value"] = entry["value"];
    } else {
      MergeOwned((*found)["value"], entry["value"]);
    }
  }
}

// A whole regular file of at most 64 MiB, or false with the reason.
bool ReadWholeFile(const std::string& path, std::string* bytes, std::string* reason) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file = fs::u8path(path);
  if (!fs::is_regular_file(file, error)) {
    *reason = "it is not a regular file";
    return false;
  }
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > (64u << 20)) {
    *reason = error ? error.message() : "it is larger than 64 MiB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  bytes->assign(static_cast<size_t>(size), '\0');
  if (!in.read(bytes->data(), static_cast<std::streamsize>(size))) {
    *reason = "it cannot be read";
    return false;
  }
  return true;
}

// The line of a byte offset, from 1.
size_t LineOf(const std::string& text, size_t offset) {
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

// Writes bytes to path through a temporary file beside it, renamed over it,
// so that a crash leaves the old file whole.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* reason) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A link to the file stays a link: the file it names is replaced.
  fs::path target = fs::u8path(path);
  if (fs::is_symlink(fs::symlink_status(target, error))) {
    target = fs::canonical(target, error);
    if (error) {
      *reason = error.message();
      return false;
    }
  }
  error.clear();
#if defined(_WIN32)
  const unsigned long id = GetCurrentProcessId();
#else
  const unsigned long id = static_cast<unsigned long>(getpid());
#endif
  fs::path temporary = target;
  temporary += ".lexo-" + std::to_string(id) + ".tmp";
#if defined(_WIN32)
  std::FILE* file = _wfopen(temporary.wstring().c_str(), L"wb");
#else
  std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
#endif
  if (file == nullptr) {
    *reason = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
#if !defined(_WIN32)
  ok = ok && fsync(fileno(file)) == 0;
#endif
  if (!ok) *reason = std::strerror(errno);
#if !defined(_WIN32)
  // The server that rewrites the file itself keeps its owner (best effort:
  // only root may give a file away).
  struct stat old;
  if (ok && stat(target.c_str(), &old) == 0 && fchown(fileno(file), old.st_uid, old.st_gid) != 0) {
  }
#endif
  ok = std::fclose(file) == 0 && ok;
  if (ok) {
    const fs::file_status status = fs::status(target, error);
    if (!error && fs::exists(status)) fs::permissions(temporary, status.permissions(), error);
    error.clear();
    fs::rename(temporary, target, error);
    if (error) {
      *reason = error.message();
      ok = false;
    }
  }
  if (!ok) fs::remove(temporary, error);
  return ok;
}

}  // namespace

int MergeBaseDeltasText(const Json& deltas, const std::string& text, const std::string& path, std::string* merged,
                        std::FILE* err) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& e) {
    const size_t line = LineOf(text, e.byte > 0 ? e.byte - 1 : 0);
    std::fprintf(err, "lexo: %s:%zu: not JSON, nothing written.\n", Printable(path).c_str(), line);
    return 2;
  } catch (const Json::out_of_range&) {
    // A number too large for a double stops the parse with an error of its own.
    std::fprintf(err, "lexo: %s: holds a number out of range, nothing written.\n", Printable(path).c_str());
    return 2;
  }
  if (!document.is_array()) {
    std::fprintf(err, "lexo: %s:%zu: not an array of deltas, nothing written.\n", Printable(path).c_str(),
                 LineOf(text, text.find_first_not_of(" \t\r\n")));
    return 2;
  }
  size_t close = 0;
  const std::vector<Span> spans = ArrayElements(text, &close);
  if (spans.size() != document.size()) {
    std::fprintf(err, "lexo: %s: its deltas could not be told apart, nothing written.\n", Printable(path).c_str());
    return 2;
  }
  // Each generated delta replaces the element that holds Lexo's update for
  // its context, or is added after the last element; every other element
  // keeps its bytes.
  std::vector<std::pair<Span, std::string>> edits;
  std::vector<const Json*> added;
  for (const Json& delta : deltas) {
    bool replaced = false;
    for (size_t i = 0; i < document.size() && !replaced; ++i) {
      Json& element = document[i];
      Json* update = LexoUpdate(element);
      if (update == nullptr || element.value("context", Json()) != delta["context"]) continue;
      MergeUpdate(*update, delta["updates"][0]);
      edits.push_back({spans[i], Indented(element, IndentAt(text, spans[i].begin))});
      replaced = true;
    }
    if (!replaced) added.push_back(&delta);
  }
  if (!added.empty()) {
    const std::string indent = spans.empty() ? std::string("  ") : IndentAt(text, spans.front().begin);
    std::string bytes;
    for (const Json* delta : added)
      bytes += (bytes.empty() && spans.empty() ? "\n" : ",\n") + indent + Indented(*delta, indent);
    if (spans.empty()) {
      // "[ ]": what stood between the brackets gives way to the new lines.
      edits.push_back({{text.find('[') + 1, close}, bytes + "\n"});
    } else {
      edits.push_back({{spans.back().end, spans.back().end}, bytes});
    }
  }
  std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) { return a.first.begin < b.first.begin; });
  std::string result;
  size_t at = 0;
  for (const auto& [span, bytes] : edits) {
    result += text.substr(at, span.begin - at) + bytes;
    at = span.end;
  }
  result += text.substr(at);
  *merged = std::move(result);
  return 0;
}

Json SignalKBaseDeltas(_Lexo::XLexoAPI& api) {
  return BaseDeltas(api, Rows(api, {}), Utf8OfLibrary(api.GetPackAPI()->GetPackLanguage()));
}

namespace {

int MergeBaseDeltas(const Json& deltas, const std::string& path, std::FILE* out, std::FILE* err) {
  std::string text;
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::u8path(path), error)) {
    std::string reason;
    if (!ReadWholeFile(path, &text, &reason)) {
      std::fprintf(err, "lexo: %s cannot be read: %s.\n", Printable(path).c_str(), reason.c_str());
      return 1;
    }
  } else {
    text = "[]\n";  // a server without base deltas yet
  }
  std::string result;
  const int code = MergeBaseDeltasText(deltas, text, path, &result, err);
  if (code != 0) return code;
  if (result == text) {
    std::fprintf(out, "%s already holds Lexo's meta; unchanged.\n", Printable(path).c_str());
    return 0;
  }
  std::string reason;
  if (!ReplaceFile(path, result, &reason)) {
    std::fprintf(err, "lexo: %s cannot be written: %s.\n", Printable(path).c_str(), reason.c_str());
    return 1;
  }
  std::fprintf(out, "%s: Lexo's meta merged.\n", Printable(path).c_str());
  return 0;
}

// --- The command line ---

constexpr const char* kUsage =
    "Usage: lexo signalk [--json | --base-deltas | --merge-base-deltas FILE] [--unit GROUP=UNIT ...]\n"
    "The data kinds that have a Signal K path: number, names, path (relative to the vessel;\n"
    "a member of an object value as path.member), unit group and base unit.\n"
    "  --json         one JSON document (UTF-8), fields only ever added:\n"
    "    {\"format\": 1, \"language\": str|null,\n"
    "     \"paths\": [{\"kind\", \"internalName\", \"shortName\", \"longName\", \"path\", \"unitGroup\",\n"
    "                \"baseUnit\", \"values\": [{\"value\", \"signalKValue\"}],\n"
    "                \"labels\": [{\"value\", \"shortName\", \"longName\"}],\n"
    "                \"language\", \"valuePath\", \"member\", \"north\", \"magneticPath\", \"pathUnits\",\n"
    "                \"context\", \"category\", \"unit\", \"targetUnit\"}],\n"
    "     \"unitGroups\": [{\"group\", \"name\", \"defaultUnit\",\n"
    "                     \"units\": [{\"unit\", \"shortName\", \"longName\", \"targetUnit\"}]}],\n"
    "     \"baseDeltas\": what --base-deltas writes,\n"
    "     \"templates\": [{\"path\", \"value\"}]: the meta of each path with a device's *}\n"
    "    north: 1 true, 2 magnetic, 0 none; context: 1 the own vessel, 2 another vessel;\n"
    "    category and targetUnit: the server's display units of the chosen unit.\n"
    "  --base-deltas  the meta of every path as a Signal K delta document for a server's\n"
    "                 baseDeltas.json, in the pack's language: displayName (the short name),\n"
    "                 shortName, longName, units, displayUnits {category, targetUnit};\n"
    "                 members' names under the object's properties; possibleValues\n"
    "                 [{value, title, abbrev}] and enum of enumerations. Its update has\n"
    "                 $source \"lexo\" and the pack's language.\n"
    "  --merge-base-deltas FILE\n"
    "                 the same meta merged into FILE (a server's baseDeltas.json, created\n"
    "                 when missing): Lexo's update replaced path by path, only the keys Lexo\n"
    "                 writes changed, every other delta kept byte for byte; written to a\n"
    "                 temporary file and renamed. Running it again changes nothing. A FILE\n"
    "                 that is not JSON is refused with its line (exit code 2).\n"
    "  --unit GROUP=UNIT\n"
    "                 the unit the display units ask for in a unit group (numbers, or the\n"
    "                 unit's name); by default the first unit the group displays.\n"
    "Stop the server before merging: it rewrites baseDeltas.json itself. The signalk-lexo\n"
    "server plugin sends the same meta without touching the file.\n";

int Usage(std::FILE* err, const std::string& message) {
  std::fprintf(err, "lexo: %s\nRun 'lexo signalk --help' for its usage.\n", message.c_str());
  return 2;
}

// "GROUP=UNIT" into the choices; false (said on err) for a group that does
// not display the unit or a unit the server does not know.
bool ParseUnitChoice(XLexoUnitAPI& units, const std::string& text, std::map<int, int>* chosen, std::FILE* err) {
  const size_t equals = text.find('=');
  int group = 0;
  if (equals == std::string::npos || !ParseInt(text.substr(0, equals), &group)) {
    Usage(err, "--unit takes GROUP=UNIT, a unit group's number and a unit, not \"" + Printable(text) + "\".");
    return false;
  }
  const std::string name = text.substr(equals + 1);
  int unit = 0;
  if (!ParseInt(name, &unit)) unit = units.GetUnitFromAnyName(CString(name));
  if (unit == -1) unit = units.GetUnitFromShortName(CString(name));
  if (unit == -1) unit = units.GetUnitFromLongName(CString(name));
  if (unit <= 0 || !units.IsUnitDisplayedInGroup(unit, group) || TargetUnitOf(unit) == nullptr) {
    Usage(err, "unit \"" + Printable(name) + "\" is not one that unit group " + std::to_string(group) +
                   " displays with a Signal K target unit.");
    return false;
  }
  (*chosen)[group] = unit;
  return true;
}

}  // namespace

int SignalKMain(_Lexo::XLexoAPI& api, bool packRead, const std::vector<std::string>& args, std::FILE* out,
                std::FILE* err) {
  bool json = false;
  bool baseDeltas = false;
  bool merge = false;
  std::string file;
  std::map<int, int> chosen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, out);
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (arg == "--base-deltas") {
      baseDeltas = true;
    } else if (arg == "--merge-base-deltas" || arg.rfind("--merge-base-deltas=", 0) == 0) {
      if (merge) return Usage(err, "--merge-base-deltas is given twice.");
      merge = true;
      if (arg.size() > std::strlen("--merge-base-deltas")) {
        file = arg.substr(std::strlen("--merge-base-deltas="));
      } else if (i + 1 < args.size()) {
        file = args[++i];
      }
      if (file.empty()) return Usage(err, "--merge-base-deltas takes a FILE.");
    } else if (arg == "--unit" || arg.rfind("--unit=", 0) == 0) {
      std::string choice;
      if (arg.size() > std::strlen("--unit")) {
        choice = arg.substr(std::strlen("--unit="));
      } else if (i + 1 < args.size()) {
        choice = args[++i];
      } else {
        return Usage(err, "--unit takes GROUP=UNIT.");
      }
      if (!ParseUnitChoice(*api.GetUnitAPI(), choice, &chosen, err)) return 2;
    } else if (arg.rfind("-", 0) == 0) {
      return Usage(err, "unknown option '" + Printable(arg) + "' for 'signalk'.");
    } else {
      return Usage(err, "'signalk' takes no arguments other than its options, not '" + Printable(arg) + "'.");
    }
  }
  if (json + baseDeltas + merge > 1) {
    return Usage(err, "'signalk' takes one of --json, --base-deltas and --merge-base-deltas.");
  }
  if ((json || baseDeltas || merge) && !packRead) {
    std::fprintf(err, "lexo: no language pack was read, so the %s would hold empty names; nothing written.\n",
                 json ? "export" : "meta");
    return 2;
  }
  const std::vector<Row> rows = Rows(api, chosen);
  if (json || baseDeltas || merge) {
    const std::string language = Utf8OfLibrary(api.GetPackAPI()->GetPackLanguage());
    if (merge) return MergeBaseDeltas(BaseDeltas(api, rows, language), file, out, err);
    const std::string text = json ? Dump(Export(api, rows, language), 2, {{"baseDeltas", kDeltaLevels}})
                                  : Dump(BaseDeltas(api, rows, language), kDeltaLevels);
    std::fprintf(out, "%s\n", text.c_str());
    return 0;
  }
  std::vector<DataKindRow> entries;
  for (const Row& row : rows) entries.push_back(row.entry);
  PrintSignalKTable(entries, out);
  return 0;
}

}  // namespace lexotool
