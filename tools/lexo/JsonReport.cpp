/*
 * Turns a snapshot into one JSON document. Each row type has its own converter, ArrayOf runs a
 * converter over a list of rows, and PrintDumpJson puts the four arrays under their keys and
 * writes the text. The ordered JSON type keeps keys in the order they are written here, so moving
 * a line changes the output.
 */
#include "JsonReport.h"

#include <nlohmann/json.hpp>
#include <string>

namespace lexotool {
namespace {

using Json = nlohmann::ordered_json;

// A string, or null for the empty one.
Json OrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

Json DataKindJson(const DataKindRow& row) {
  // Made an array explicitly: a default Json is null, so a kind without labels would otherwise
  // print null instead of [].
  Json labels = Json::array();
  for (const LabelRow& label : row.labels) {
    labels.push_back({{"value", label.value},
                      {"shortName", label.shortName},
                      {"longName", label.longName},
                      {"signalKValue", OrNull(label.signalKValue)}});
  }
  // secondaryNumber is read only when it is set, so a set 0 prints as 0 and an unset one as null.
  return {{"kind", row.kind},
          {"internalName", row.internalName},
          {"group", row.group},
          {"shortName", row.shortName},
          {"longName", row.longName},
          {"secondaryNumber", row.secondaryNumber ? Json(*row.secondaryNumber) : Json(nullptr)},
          {"unitGroup", row.unitGroup},
          {"baseUnit", OrNull(row.baseUnit)},
          {"signalKPath", OrNull(row.signalKPath)},
          {"labels", labels}};
}

Json UnitJson(const UnitRow& row) {
  Json groups = Json::array();
  for (const UnitRow::Group& group : row.groups) groups.push_back(group.group);
  return {{"unit", row.unit},         {"internalName", row.internalName}, {"shortName", row.shortName},
          {"longName", row.longName}, {"baseUnit", OrNull(row.baseUnit)}, {"groups", groups}};
}

Json GroupJson(const GroupRow& row) {
  Json members = Json::array();
  for (const GroupMember& member : row.members)
    members.push_back({{"unit", member.unit}, {"displayed", member.displayed}});
  return {{"group", row.group}, {"name", row.name}, {"members", members}};
}

Json NorthJson(const NorthRow& row) {
  return {{"reference", row.reference},
          {"internalName", row.internalName},
          {"shortName", row.shortName},
          {"longName", row.longName}};
}

// Row is deduced from both arguments, so a converter for another row type does not compile. The
// rows keep their order, and an empty list gives [].
template <class Row>
Json ArrayOf(const std::vector<Row>& rows, Json (*convert)(const Row&)) {
  Json array = Json::array();
  for (const Row& row : rows) array.push_back(convert(row));
  return array;
}

}  // namespace

void PrintDumpJson(const Snapshot& snapshot, std::FILE* out) {
  const Json document = {{"format", 1},
                         {"dataKinds", ArrayOf(snapshot.dataKinds, DataKindJson)},
                         {"units", ArrayOf(snapshot.units, UnitJson)},
                         {"unitGroups", ArrayOf(snapshot.unitGroups, GroupJson)},
                         {"northReferences", ArrayOf(snapshot.northReferences, NorthJson)}};
  // A byte that is not part of valid UTF-8 becomes U+FFFD rather than an error.
  const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace);
  std::fprintf(out, "%s\n", text.c_str());
}

}  // namespace lexotool
