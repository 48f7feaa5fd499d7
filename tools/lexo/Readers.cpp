#include "Readers.h"

#include <algorithm>
#include <set>

#include "tables/PackSchema.h"

namespace lexotool {
namespace {

using lexo::tables::Dictionary;
using lexo::tables::PackEntry;

std::string Description(const PackEntry& entry) {
  const std::string number = std::to_string(entry.entry);
  switch (entry.dictionary) {
    case Dictionary::kUnitGroups:
      return "unit group " + number;
    case Dictionary::kUnits:
      return "unit " + number + " " + entry.internalName;
    case Dictionary::kNorth:
      return "north reference " + number + " " + entry.internalName;
    case Dictionary::kData:
      return "data kind " + number + " " + entry.internalName;
    case Dictionary::kLabels:
      break;
  }
  // A label's entry is its data kind.
  return "data kind " + number + (*entry.internalName != '\0' ? std::string(" ") + entry.internalName : std::string());
}

void AddLabel(Identifiers& ids, const PackEntry& entry, bool isShort) {
  const unsigned* pieces = isShort ? entry.shortIds : entry.longIds;
  Reader reader{
      Description(entry), isShort ? "short label" : "long label", true, entry.code, isShort, ids.labels.size(), 0};
  Label label{entry.entry, entry.code, reader, std::vector<unsigned>(pieces, pieces + entry.count)};
  for (size_t i = 0; i < label.ids.size(); ++i) {
    reader.piece = i;
    ids.readers[label.ids[i]].push_back(reader);
  }
  ids.labels.push_back(std::move(label));
}

Identifiers Build() {
  Identifiers ids;
  const std::pair<Dictionary, const char*> dictionaries[] = {{Dictionary::kData, "data kinds"},
                                                             {Dictionary::kUnits, "units"},
                                                             {Dictionary::kUnitGroups, "unit groups"},
                                                             {Dictionary::kNorth, "north references"}};
  for (const auto& [dictionary, title] : dictionaries) {
    std::vector<Entry> entries;
    lexo::tables::ForEachPackEntry(dictionary, [&](const PackEntry& e) {
      if (dictionary == Dictionary::kUnitGroups) {
        entries.push_back(Entry{Description(e), std::string(), {{"name", e.longIds[0], false}}});
      } else {
        entries.push_back(Entry{
            Description(e), e.internalName, {{"long name", e.longIds[0], false}, {"short name", e.shortIds[0], true}}});
      }
    });
    ids.dictionaries.emplace_back(title, std::move(entries));
  }
  for (const auto& dictionary : ids.dictionaries) {
    for (const Entry& entry : dictionary.second) {
      for (const NameRef& name : entry.names) {
        Reader reader;
        reader.entry = entry.description;
        reader.role = name.role;
        reader.isShort = name.isShort;
        ids.readers[name.id].push_back(reader);
      }
    }
  }
  lexo::tables::ForEachPackEntry(Dictionary::kLabels, [&](const PackEntry& e) {
    AddLabel(ids, e, true);
    AddLabel(ids, e, false);
  });
  std::set<unsigned> seen;
  lexo::tables::ForEachPackRead([&](const lexo::tables::PackRead& read) {
    if (seen.insert(read.id).second) ids.loadOrder.push_back(read.id);
  });
  return ids;
}

}  // namespace

const Identifiers& LibraryIdentifiers() {
  static const Identifiers ids = Build();
  return ids;
}

bool ReadByLibrary(unsigned id) { return LibraryIdentifiers().readers.count(id) != 0; }

std::string CodeList(std::vector<int> codes) {
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  std::string out;
  for (size_t i = 0; i < codes.size();) {
    size_t j = i;
    while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    if (j >= i + 2) {
      out += std::to_string(codes[i]) + " to " + std::to_string(codes[j]);
      i = j + 1;
    } else {
      out += std::to_string(codes[i]);
      ++i;
    }
  }
  return out;
}

std::string DescribeReaders(const std::vector<Reader>& readers) {
  // Entries in the order first given; each with its roles in the order
  // first given and the codes of each role.
  struct Role {
    std::string name;
    std::vector<int> codes;
  };
  std::vector<std::pair<std::string, std::vector<Role>>> entries;
  for (const Reader& reader : readers) {
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == reader.entry; });
    if (entry == entries.end()) entry = entries.insert(entries.end(), {reader.entry, {}});
    auto role =
        std::find_if(entry->second.begin(), entry->second.end(), [&](const Role& r) { return r.name == reader.role; });
    if (role == entry->second.end()) role = entry->second.insert(entry->second.end(), Role{reader.role, {}});
    if (reader.hasCode) role->codes.push_back(reader.code);
  }
  std::string out;
  for (auto& [entry, roles] : entries) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < roles.size(); ++i) {
      std::string name = roles[i].name;
      const std::string codes = CodeList(roles[i].codes);
      // The short and the long label of the same codes, said once.
      for (size_t j = i + 1; j < roles.size(); ++j) {
        if (CodeList(roles[j].codes) != codes || name.size() < 6 || roles[j].name.size() < 6) continue;
        const std::string suffix = name.substr(name.find(' '));
        if (roles[j].name.substr(roles[j].name.find(' ')) != suffix) continue;
        name = name.substr(0, name.find(' ')) + " and " + roles[j].name;
        roles.erase(roles.begin() + static_cast<std::ptrdiff_t>(j));
        break;
      }
      if (!codes.empty()) {
        std::set<int> distinct(roles[i].codes.begin(), roles[i].codes.end());
        name += (distinct.size() == 1 ? " of code " : " of codes ") + codes;
      }
      parts.push_back(name);
    }
    if (!out.empty()) out += ", ";
    out += entry + " (";
    for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "; " : "") + parts[i];
    out += ")";
  }
  return out;
}

}  // namespace lexotool
