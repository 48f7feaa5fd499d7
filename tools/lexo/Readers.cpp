/*
 * Turns the library's pack schema into an index from string identifier to the entries that read
 * it, and words that index for output. The first call of LibraryIdentifiers builds the index:
 * dictionary names go in first, then label pieces, then the load order; later calls share the same
 * constant object. DescribeReaders groups a list of readers by entry and role, and relies on
 * DescribeEntry, RoleText and CodeList for the wording.
 */
#include "Readers.h"

#include <algorithm>
#include <set>

#include "tables/PackSchema.h"

namespace lexotool {
namespace {

using lexo::tables::DictionaryName;
using lexo::tables::PackEntry;
using lexo::tables::RoleName;

void AddLabel(Identifiers& ids, const PackEntry& entry, bool isShort) {
  const unsigned* pieces = isShort ? entry.shortIds : entry.longIds;
  Reader reader;
  // Filed under kData rather than kLabels, so that DescribeReaders finds the names and the labels
  // of a data kind under one entry.
  reader.dictionary = Dictionary::kData;
  reader.entry = entry.entry;
  reader.role = isShort ? Role::kShortLabelPiece : Role::kLongLabelPiece;
  reader.hasCode = true;
  reader.code = entry.code;
  // The index that the label will have once it is pushed at the end; nothing may be added to
  // ids.labels in between.
  reader.label = ids.labels.size();
  Label label{entry.entry, entry.code, reader, std::vector<unsigned>(pieces, pieces + entry.count)};
  for (size_t i = 0; i < label.ids.size(); ++i) {
    // The label keeps its own copy of reader with piece 0; the copies filed here differ in piece,
    // so an identifier used twice in one label is filed twice.
    reader.piece = i;
    ids.readers[label.ids[i]].push_back(reader);
  }
  ids.labels.push_back(std::move(label));
}

Identifiers Build() {
  Identifiers ids;
  for (const Dictionary dictionary :
       {Dictionary::kData, Dictionary::kUnits, Dictionary::kUnitGroups, Dictionary::kNorth}) {
    std::vector<Entry> entries;
    lexo::tables::ForEachPackEntry(dictionary, [&](const PackEntry& e) {
      if (dictionary == Dictionary::kUnitGroups) {
        entries.push_back(Entry{dictionary, e.entry, std::string(), {{Role::kGroupName, e.longIds[0]}}});
      } else {
        entries.push_back(Entry{
            dictionary, e.entry, e.internalName, {{Role::kLongName, e.longIds[0]}, {Role::kShortName, e.shortIds[0]}}});
      }
    });
    ids.dictionaries.emplace_back(dictionary, std::move(entries));
  }
  // Names are filed before labels, so in the readers of an identifier shared by both, the names
  // come first, and DescribeReaders keeps that order.
  for (const auto& dictionary : ids.dictionaries) {
    for (const Entry& entry : dictionary.second) {
      for (const NameRef& name : entry.names) {
        Reader reader;
        reader.dictionary = entry.dictionary;
        reader.entry = entry.number;
        reader.role = name.role;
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
    // insert gives true in second at the first read of an identifier, so later reads do not move
    // it: reads 5, 7, 5 give the order 5, 7.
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

std::string DescribeEntry(Dictionary dictionary, int entry) {
  const std::string number = std::to_string(entry);
  if (dictionary == Dictionary::kUnitGroups) return std::string(DictionaryName(dictionary)) + " " + number;
  // A label's entry is its data kind; the schema's entries carry the names.
  const Dictionary named = dictionary == Dictionary::kLabels ? Dictionary::kData : dictionary;
  std::string name;
  lexo::tables::ForEachPackEntry(named, [&](const PackEntry& e) {
    if (e.entry == entry) name = e.internalName;
  });
  return DictionaryName(named) + (" " + number) + (name.empty() ? "" : " " + name);
}

std::string DescribeEntry(const Reader& reader) { return DescribeEntry(reader.dictionary, reader.entry); }

std::string RoleText(Role role) {
  // A unit group has just the one name; a piece stands for the whole label.
  if (role == Role::kGroupName) return "name";
  if (role == Role::kShortLabelPiece) return "short label";
  if (role == Role::kLongLabelPiece) return "long label";
  return RoleName(role);
}

std::string DictionaryTitle(Dictionary dictionary) { return DictionaryName(dictionary) + std::string("s"); }

std::string CodeList(std::vector<int> codes) {
  // Works on its own copy, which it sorts and rids of duplicates: 12, -1, 22, 21, 23, 12 becomes
  // "-1, 12, 21 to 23".
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  std::string out;
  for (size_t i = 0; i < codes.size();) {
    size_t j = i;
    while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    // Two neighbours stay apart: for 4, 5 the run ends at j = i + 1, so 4 is written now and 5 on
    // the next turn.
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
  struct RoleCodes {
    Role role;
    std::vector<int> codes;
  };
  struct EntryRoles {
    Dictionary dictionary;
    int entry;
    std::vector<RoleCodes> roles;
  };
  std::vector<EntryRoles> entries;
  for (const Reader& reader : readers) {
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const EntryRoles& e) {
      return e.dictionary == reader.dictionary && e.entry == reader.entry;
    });
    // insert may move the vector's storage, so the iterator it returns replaces the old one.
    if (entry == entries.end()) entry = entries.insert(entries.end(), {reader.dictionary, reader.entry, {}});
    auto role = std::find_if(entry->roles.begin(), entry->roles.end(),
                             [&](const RoleCodes& r) { return r.role == reader.role; });
    if (role == entry->roles.end()) role = entry->roles.insert(entry->roles.end(), RoleCodes{reader.role, {}});
    if (reader.hasCode) role->codes.push_back(reader.code);
  }
  std::string out;
  for (EntryRoles& entry : entries) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < entry.roles.size(); ++i) {
      std::string name = RoleText(entry.roles[i].role);
      const std::string codes = CodeList(entry.roles[i].codes);
      // The short and the long label of the same codes, said once.
      const bool label = entry.roles[i].role == Role::kShortLabelPiece || entry.roles[i].role == Role::kLongLabelPiece;
      // The texts of CodeList are compared, so the order and repeats of codes do not matter. The
      // other label's role is erased from behind i, which keeps i valid and stops that role from
      // being written a second time.
      for (size_t j = i + 1; label && j < entry.roles.size(); ++j) {
        const Role other = entry.roles[j].role;
        if ((other != Role::kShortLabelPiece && other != Role::kLongLabelPiece) || other == entry.roles[i].role ||
            CodeList(entry.roles[j].codes) != codes) {
          continue;
        }
        name = entry.roles[i].role == Role::kShortLabelPiece ? "short and long label" : "long and short label";
        entry.roles.erase(entry.roles.begin() + static_cast<std::ptrdiff_t>(j));
        break;
      }
      if (!codes.empty()) {
        // A label of three pieces can put its code here three times: 4, 4, 4 counts as one and
        // reads "of code 4".
        const std::set<int> distinct(entry.roles[i].codes.begin(), entry.roles[i].codes.end());
        name += (distinct.size() == 1 ? " of code " : " of codes ") + codes;
      }
      parts.push_back(name);
    }
    if (!out.empty()) out += ", ";
    out += DescribeEntry(entry.dictionary, entry.entry) + " (";
    for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "; " : "") + parts[i];
    out += ")";
  }
  return out;
}

}  // namespace lexotool
