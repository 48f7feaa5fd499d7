#include "Inspect.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Output.h"
#include "core/Compose.h"
#include "core/StringSource.h"
#include "platform/ResourceModule.h"
#include "platform/Text.h"
#include "tables/Catalogue.h"
#include "tables/PackSchema.h"

namespace lexotool {
namespace {

using lexo::platform::ModuleOpenError;
using lexo::platform::ResourceModule;

// An entry of a dictionary and the name of it that an identifier gives.
struct Reader {
  std::string entry;  // "data kind 3 VitFond"
  std::string role;   // "short name", "long label"
  bool hasCode = false;
  int code = 0;
};

struct NameRef {
  std::string role;
  unsigned id;
};

// One entry of a dictionary: its description, its fixed internal name (empty
// for unit groups) and the identifiers of its localized names.
struct Entry {
  std::string description;
  std::string internalName;
  std::vector<NameRef> names;
};

// One label as the library composes it, from pieces in order.
struct Label {
  int kind;
  int code;
  Reader reader;
  std::vector<unsigned> ids;
};

// Everything the library reads from a pack, from its own tables.
struct Identifiers {
  std::vector<std::pair<std::string, std::vector<Entry>>> dictionaries;  // data kinds, units, ...
  std::vector<Label> labels;                                             // in load order
  std::map<unsigned, std::vector<Reader>> readers;
};

std::string Description(const lexo::tables::PackEntry& entry) {
  using lexo::tables::Dictionary;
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
  for (const lexo::tables::CatalogueRow* row = lexo::tables::CatalogueBegin(); row != lexo::tables::CatalogueEnd();
       ++row) {
    if (row->kind == entry.entry) return "data kind " + number + " " + row->internalName;
  }
  return "data kind " + number;
}

void AddLabel(Identifiers& ids, const lexo::tables::PackEntry& entry, bool isShort) {
  const unsigned* pieces = isShort ? entry.shortIds : entry.longIds;
  Label label{entry.entry, entry.code,
              Reader{Description(entry), isShort ? "short label" : "long label", true, entry.code},
              std::vector<unsigned>(pieces, pieces + entry.count)};
  for (unsigned id : label.ids) ids.readers[id].push_back(label.reader);
  ids.labels.push_back(std::move(label));
}

// The library's own schema of the pack, as the checks need it: entries by
// dictionary with their names, labels in load order, readers by identifier.
Identifiers LibraryIdentifiers() {
  using lexo::tables::Dictionary;
  using lexo::tables::PackEntry;
  Identifiers ids;
  const std::pair<Dictionary, const char*> dictionaries[] = {{Dictionary::kData, "data kinds"},
                                                             {Dictionary::kUnits, "units"},
                                                             {Dictionary::kUnitGroups, "unit groups"},
                                                             {Dictionary::kNorth, "north references"}};
  for (const auto& [dictionary, title] : dictionaries) {
    std::vector<Entry> entries;
    lexo::tables::ForEachPackEntry(dictionary, [&](const PackEntry& e) {
      if (dictionary == Dictionary::kUnitGroups) {
        entries.push_back(Entry{Description(e), std::string(), {{"name", e.longIds[0]}}});
      } else {
        entries.push_back(
            Entry{Description(e), e.internalName, {{"long name", e.longIds[0]}, {"short name", e.shortIds[0]}}});
      }
    });
    ids.dictionaries.emplace_back(title, std::move(entries));
  }
  for (const auto& dictionary : ids.dictionaries) {
    for (const Entry& entry : dictionary.second) {
      for (const NameRef& name : entry.names) ids.readers[name.id].push_back(Reader{entry.description, name.role});
    }
  }
  lexo::tables::ForEachPackEntry(Dictionary::kLabels, [&](const PackEntry& e) {
    AddLabel(ids, e, true);
    AddLabel(ids, e, false);
  });
  return ids;
}

// "data kind 62 QualGPS (short label of codes 0, 1), unit 7 DistMetre (long
// name)": readers of the same entry and role are listed together.
std::string DescribeReaders(const std::vector<Reader>& readers) {
  std::string out;
  for (size_t i = 0; i < readers.size();) {
    const Reader& first = readers[i];
    std::string codes;
    size_t count = 0;
    size_t j = i;
    for (; j < readers.size() && readers[j].entry == first.entry && readers[j].role == first.role; ++j) {
      if (!readers[j].hasCode) continue;
      if (!codes.empty()) codes += ", ";
      codes += std::to_string(readers[j].code);
      ++count;
    }
    if (!out.empty()) out += ", ";
    out += first.entry + " (" + first.role;
    if (count > 0) out += (count == 1 ? " of code " : " of codes ") + codes;
    out += ")";
    i = j;
  }
  return out;
}

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return lexo::text::IsSpace(c); });
}

// Findings, merged by identifiers and problem so that one problem of one
// identifier is reported once with every entry it concerns.
class Findings {
 public:
  void Add(std::vector<unsigned> ids, const std::string& problem, const std::vector<Reader>& readers) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<Reader>& known = m_findings[{ids, problem}];
    for (const Reader& reader : readers) {
      const bool seen = std::any_of(known.begin(), known.end(), [&](const Reader& r) {
        return r.entry == reader.entry && r.role == reader.role && r.hasCode == reader.hasCode && r.code == reader.code;
      });
      if (!seen) known.push_back(reader);
    }
  }

  size_t Count() const { return m_findings.size(); }

  void Print(std::FILE* out) const {
    for (const auto& [key, readers] : m_findings) {
      const std::vector<unsigned>& ids = key.first;
      std::string line = ids.size() == 1 ? "id " : "ids ";
      for (size_t i = 0; i < ids.size(); ++i) line += (i > 0 ? ", " : "") + std::to_string(ids[i]);
      line += ": " + key.second;
      if (!readers.empty()) line += "; read by " + DescribeReaders(readers);
      std::fprintf(out, "%s\n", Printable(line).c_str());
    }
  }

 private:
  std::map<std::pair<std::vector<unsigned>, std::string>, std::vector<Reader>> m_findings;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Localized names of different entries that are equal ignoring case (the
// reverse lookups by one name ignore case), and localized names that are
// exactly another entry's internal name (the lookups by any name try the
// internal name exactly).
void CheckCollisions(const std::vector<Entry>& entries, const lexo::StringSource& source, Findings& findings) {
  struct Item {
    size_t entry;
    const NameRef* name;
    std::string text;
  };
  std::vector<std::vector<Item>> equal;  // groups of texts equal ignoring case
  for (size_t e = 0; e < entries.size(); ++e) {
    for (const NameRef& name : entries[e].names) {
      Item item{e, &name, source.GetString(name.id)};
      if (IsBlank(item.text)) continue;  // reported as missing or blank
      for (size_t other = 0; other < entries.size(); ++other) {
        if (other != e && entries[other].internalName == item.text) {
          findings.Add({name.id}, Quoted(item.text) + " is also the internal name of " + entries[other].description,
                       {Reader{entries[e].description, name.role}});
        }
      }
      auto group = std::find_if(equal.begin(), equal.end(),
                                [&](const std::vector<Item>& g) { return EqualsNoCase(g.front().text, item.text); });
      if (group == equal.end()) {
        equal.push_back({std::move(item)});
      } else {
        group->push_back(std::move(item));
      }
    }
  }
  for (const std::vector<Item>& group : equal) {
    const bool shared =
        std::any_of(group.begin(), group.end(), [&](const Item& item) { return item.entry != group.front().entry; });
    if (!shared) continue;
    std::vector<unsigned> ids;
    std::vector<Reader> readers;
    for (const Item& item : group) {
      ids.push_back(item.name->id);
      readers.push_back(Reader{entries[item.entry].description, item.name->role});
    }
    findings.Add(ids, "names collide ignoring case (" + Quoted(group.front().text) + ")", readers);
  }
}

// Placeholders left in a composed label, and labels of different codes of one
// kind that are equal (the label lookups compare exactly), unless the tables
// give the two codes the very same pieces.
void CheckLabels(const Identifiers& ids, const lexo::StringSource& source, Findings& findings) {
  std::vector<std::string> texts;
  for (const Label& label : ids.labels) {
    texts.push_back(lexo::ComposeString(source, label.ids.data(), label.ids.size()));
    for (const char* token : {"%1", "%2"}) {
      if (texts.back().find(token) == std::string::npos) continue;
      std::vector<unsigned> pieces;
      for (unsigned id : label.ids) {
        if (source.GetString(id).find(token) != std::string::npos) pieces.push_back(id);
      }
      if (pieces.empty()) pieces.push_back(label.ids.back());
      for (unsigned id : pieces) {
        findings.Add({id}, std::string("placeholder ") + token + " is not filled by a later piece", {label.reader});
      }
    }
  }
  // The pieces of every name of a code of a kind, to tell shared labels.
  std::map<std::pair<int, int>, std::vector<std::vector<unsigned>>> piecesOfCode;
  for (const Label& label : ids.labels) piecesOfCode[{label.kind, label.code}].push_back(label.ids);
  for (size_t a = 0; a < ids.labels.size(); ++a) {
    for (size_t b = a + 1; b < ids.labels.size(); ++b) {
      const Label& x = ids.labels[a];
      const Label& y = ids.labels[b];
      if (x.kind != y.kind || x.code == y.code || texts[a].empty() || texts[a] != texts[b]) continue;
      if (piecesOfCode[{x.kind, x.code}] == piecesOfCode[{y.kind, y.code}]) continue;
      std::vector<unsigned> both = x.ids;
      both.insert(both.end(), y.ids.begin(), y.ids.end());
      findings.Add(both, "labels of different codes are equal (" + Quoted(texts[a]) + ")", {x.reader, y.reader});
    }
  }
}

std::string OpenErrorReason(ModuleOpenError error) {
  switch (error) {
    case ModuleOpenError::kNotFound:
      return "there is no such file";
    case ModuleOpenError::kNotRegularFile:
      return "it is not a regular file";
    case ModuleOpenError::kUnreadable:
      return "it cannot be read";
    case ModuleOpenError::kNotAModule:
      return "it is not a Windows module (no valid PE32 or PE32+ headers)";
    case ModuleOpenError::kNone:
      break;
  }
  return "it cannot be opened";
}

std::unique_ptr<ResourceModule> OpenOrSay(const std::string& path, std::FILE* err) {
  ModuleOpenError error = ModuleOpenError::kNone;
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(path, &error);
  if (module == nullptr) {
    std::fprintf(err, "lexo: %s is not a readable resource module: %s.\n", Printable(path).c_str(),
                 OpenErrorReason(error).c_str());
  }
  return module;
}

// A string holds at most 0xFFFF UTF-16 units, so at most that many characters.
constexpr size_t kWholeText = 0xFFFF;

// The identifiers of every string of the module that reads non-empty, in
// ascending order. The format stores an absent string and an empty one
// alike; the reader answers at once for a block the module lacks.
std::vector<uint32_t> StringIds(const ResourceModule& module) {
  std::vector<uint32_t> ids;
  for (uint32_t id = 0; id <= 0xFFFF; ++id) {
    if (!module.ReadString(id, 1).empty()) ids.push_back(id);
  }
  return ids;
}

}  // namespace

int CheckPack(const std::string& path, std::FILE* out, std::FILE* err) {
  const std::unique_ptr<ResourceModule> module = OpenOrSay(path, err);
  if (module == nullptr) return 1;
  const Identifiers ids = LibraryIdentifiers();
  Findings findings;
  size_t present = 0;
  for (const auto& [id, readers] : ids.readers) {
    const std::string text = module->ReadString(id, kWholeText);
    if (text.empty()) {
      findings.Add({id}, "missing or empty", readers);
      continue;
    }
    ++present;
    const size_t length = DisplayWidth(text);
    if (IsBlank(text)) {
      findings.Add({id}, "blank (white space only)", readers);
    }
    if (length > lexo::kMaxStringChars) {
      findings.Add({id},
                   "too long: " + std::to_string(length) + " characters, the library keeps the first " +
                       std::to_string(lexo::kMaxStringChars),
                   readers);
    }
  }
  if (present == 0) {
    std::fprintf(err, "lexo: %s holds none of the %zu texts the library reads.\n", Printable(path).c_str(),
                 ids.readers.size());
    return 1;
  }
  // Names as the library reads them, cut to its length limit.
  const std::unique_ptr<lexo::StringSource> source = lexo::FilePackEnv::OpenFile(path);
  for (const auto& dictionary : ids.dictionaries) CheckCollisions(dictionary.second, *source, findings);
  CheckLabels(ids, *source, findings);

  findings.Print(out);
  if (findings.Count() == 0) {
    std::fprintf(out,
                 "%s is clean: the %zu identifiers the library reads hold texts, without collisions or "
                 "unfilled placeholders.\n",
                 Printable(path).c_str(), ids.readers.size());
    return 0;
  }
  std::fprintf(out, "%s: %zu finding%s (%zu identifiers read by the library).\n", Printable(path).c_str(),
               findings.Count(), findings.Count() == 1 ? "" : "s", ids.readers.size());
  return 1;
}

int ListStrings(const std::string& path, std::FILE* out, std::FILE* err) {
  const std::unique_ptr<ResourceModule> module = OpenOrSay(path, err);
  if (module == nullptr) return 1;
  Table table({{"id", true}, {"text", false}});
  for (uint32_t id : StringIds(*module)) table.Add({std::to_string(id), module->ReadString(id, kWholeText)});
  if (table.IsEmpty()) {
    std::fprintf(err, "lexo: %s holds no strings.\n", Printable(path).c_str());
    return 1;
  }
  table.Print(out);
  return 0;
}

bool EqualsNoCase(const std::string& a, const std::string& b) { return lexo::text::EqualsNoCase(a, b); }

std::string UpperCase(const std::string& text) { return lexo::text::ToUpper(text); }

}  // namespace lexotool
