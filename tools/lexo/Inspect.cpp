#include "Inspect.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Output.h"
#include "Pack.h"
#include "Readers.h"
#include "core/Compose.h"
#include "core/StringSource.h"
#include "os/ResourceModule.h"
#include "tables/Catalogue.h"
#include "tables/PackSchema.h"
#include "text/Text.h"
#include "text/Utf8.h"

namespace lexotool {
namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return lexo::text::IsSpace(c); });
}

namespace utf8 = lexo::text::utf8;

// The text as the library holds it: on Windows in the ANSI code page, in
// which it compares names.
std::string LibraryForm(const std::string& utf8) { return LibraryTextOfUtf8(utf8); }

bool SameName(const std::string& a, const std::string& b) { return EqualsNoCase(LibraryForm(a), LibraryForm(b)); }

// Findings, merged by identifiers and problem so that one problem of one
// identifier is reported once with every entry it concerns. A finding of no
// identifier (a line of a source) says where it is itself.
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
      std::string line = ids.empty() ? "" : ids.size() == 1 ? "id " : "ids ";
      for (size_t i = 0; i < ids.size(); ++i) line += (i > 0 ? ", " : "") + std::to_string(ids[i]);
      line += (ids.empty() ? "" : ": ") + key.second;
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
                                [&](const std::vector<Item>& g) { return SameName(g.front().text, item.text); });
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

// The characters of text that Windows-1252 lacks, each once, in order: a
// Windows host reads texts through that code page and shows them as "?".
std::vector<std::string> OutsideWindows1252(const std::string& text) {
  // The characters of 0x80 to 0x9F; 0xA0 to 0xFF are U+00A0 to U+00FF.
  static const unsigned kHigh[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                   0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                   0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = static_cast<unsigned char>(text[i]);
    const size_t length = std::max<size_t>(utf8::Decode(text, i, &cp), 1);
    const bool ansi = cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF && length > 1) ||
                      std::find(std::begin(kHigh), std::end(kHigh), cp) != std::end(kHigh);
    const std::string character = text.substr(i, length);
    if (!ansi && std::find(out.begin(), out.end(), character) == out.end()) out.push_back(character);
    i += length;
  }
  return out;
}

std::string CodePointName(const std::string& character) {
  uint32_t cp = static_cast<unsigned char>(character[0]);
  utf8::Decode(character, 0, &cp);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", cp);
  return buffer;
}

// The parts of a short label as the composition joins them: a piece, with
// the pieces that fill its placeholders; and the pieces of each part.
struct LabelPart {
  std::string text;
  std::vector<unsigned> ids;
};

std::vector<LabelPart> LabelParts(const lexo::StringSource& source, const std::vector<unsigned>& ids) {
  std::vector<LabelPart> parts;
  for (unsigned id : ids) {
    std::string piece = source.GetString(id);
    lexo::text::TrimLeft(piece);
    lexo::text::TrimRight(piece);
    bool filled = false;
    for (const char* token : {"%1", "%2"}) {
      for (LabelPart& part : parts) {
        for (size_t at = part.text.find(token); at != std::string::npos;
             at = part.text.find(token, at + piece.size())) {
          part.text.replace(at, 2, piece);
          if (!filled) part.ids.push_back(id);
          filled = true;
        }
      }
      if (filled) break;
    }
    if (!filled && !piece.empty()) parts.push_back(LabelPart{piece, {id}});
  }
  return parts;
}

// Short names, and the parts of short labels, longer than instrument
// displays show. A label that joins several parts (a category and a hazard
// class) may be longer than each.
void CheckShortTexts(const Identifiers& ids, const lexo::StringSource& source, Findings& findings) {
  const auto tooLong = [](const std::string& what, const std::string& text) {
    return what + " over " + std::to_string(kShortTextLimit) + " characters (" + std::to_string(DisplayWidth(text)) +
           ": " + ExactText(text) + ")";
  };
  for (const auto& dictionary : ids.dictionaries) {
    for (const Entry& entry : dictionary.second) {
      for (const NameRef& name : entry.names) {
        const std::string text = source.GetString(name.id);
        if (!name.isShort || DisplayWidth(text) <= kShortTextLimit) continue;
        findings.Add({name.id}, tooLong("short name", text), {Reader{entry.description, name.role}});
      }
    }
  }
  for (const Label& label : ids.labels) {
    if (!label.reader.isShort) continue;
    const std::vector<LabelPart> parts = LabelParts(source, label.ids);
    for (const LabelPart& part : parts) {
      if (DisplayWidth(part.text) <= kShortTextLimit) continue;
      findings.Add(part.ids, tooLong(parts.size() == 1 ? "short label" : "part of a short label", part.text),
                   {label.reader});
    }
  }
}

}  // namespace

int CheckPack(const std::string& path, std::FILE* out, std::FILE* err) {
  PackTexts pack;
  if (!ReadPack(path, true, &pack, err)) return 1;
  const Identifiers& ids = LibraryIdentifiers();
  Findings findings;
  // What the build would read otherwise than the source says.
  std::set<unsigned> unreadable;
  for (const RcProblem& problem : pack.source.problems) {
    const std::string where = "line " + std::to_string(problem.line) + ": ";
    if (!problem.hasId) {
      findings.Add({}, where + problem.message, {});
      continue;
    }
    const auto readers = ids.readers.find(problem.id);
    findings.Add({problem.id}, where + problem.message,
                 readers == ids.readers.end() ? std::vector<Reader>() : readers->second);
    if (pack.texts.count(problem.id) == 0) unreadable.insert(problem.id);
  }
  for (const std::string& fault : pack.faults) findings.Add({}, "unreadable resources: " + fault, {});
  size_t present = 0;
  for (const auto& [id, readers] : ids.readers) {
    const auto found = pack.texts.find(id);
    const std::string text = found == pack.texts.end() ? std::string() : found->second;
    if (text.empty()) {
      if (unreadable.count(id) == 0) findings.Add({id}, "missing or empty", readers);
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
    const std::vector<std::string> outside = OutsideWindows1252(text);
    if (!outside.empty()) {
      std::string list;
      for (const std::string& character : outside) {
        list += (list.empty() ? "" : ", ") + ExactText(character) + " " + CodePointName(character);
      }
      findings.Add({id}, "outside Windows-1252, which a Windows host shows as \"?\": " + list, readers);
    }
  }
  if (present == 0 && pack.source.problems.empty()) {
    std::fprintf(err, "lexo: %s holds none of the %zu texts the library reads.\n", Printable(path).c_str(),
                 ids.readers.size());
    return 1;
  }
  // Names as the library reads them, cut to its length limit.
  std::map<unsigned, std::string> cut;
  for (const auto& [id, text] : pack.texts) {
    cut[id] = text.substr(0, utf8::PrefixOfChars(text, lexo::kMaxStringChars));
  }
  lexo::MemoryPackEnv env(cut);
  const std::unique_ptr<lexo::StringSource> source = env.OpenSource();
  for (const auto& dictionary : ids.dictionaries) CheckCollisions(dictionary.second, *source, findings);
  CheckLabels(ids, *source, findings);
  CheckShortTexts(ids, *source, findings);

  // Identifiers the library does not read: a mistyped one shows here.
  std::vector<unsigned> unread;
  for (const auto& [id, text] : pack.texts) {
    if (!ReadByLibrary(id)) unread.push_back(id);
  }
  findings.Print(out);
  for (unsigned id : unread) {
    std::fprintf(out, "note: id %u is not read by the library (a mistyped identifier?)\n", id);
  }
  const std::string notes =
      unread.empty() ? "" : "; " + std::to_string(unread.size()) + " note" + (unread.size() == 1 ? "" : "s");
  if (findings.Count() == 0) {
    std::fprintf(out,
                 "%s is clean: the %zu identifiers the library reads hold texts, without collisions or "
                 "unfilled placeholders%s.\n",
                 Printable(path).c_str(), ids.readers.size(), notes.c_str());
    return 0;
  }
  std::fprintf(out, "%s: %zu finding%s (%zu identifiers read by the library)%s.\n", Printable(path).c_str(),
               findings.Count(), findings.Count() == 1 ? "" : "s", ids.readers.size(), notes.c_str());
  return 1;
}

int ListStrings(const std::string& path, std::FILE* out, std::FILE* err) {
  PackTexts pack;
  if (!ReadPack(path, false, &pack, err)) return 1;
  Table table({{"id", true}, {"text", false}});
  // A module stores an empty string like a missing one; a source's empty
  // strings are left out alike, so that a source lists as its module.
  for (const auto& [id, text] : pack.texts) {
    if (!text.empty()) table.Add({std::to_string(id), ExactText(text)});
  }
  if (table.IsEmpty()) {
    std::fprintf(err, "lexo: %s holds no strings.\n", Printable(path).c_str());
    return 1;
  }
  table.Print(out);
  return 0;
}

std::string PackOpenProblem(const std::string& path) {
  lexo::platform::ModuleOpenError error = lexo::platform::ModuleOpenError::kNone;
  if (lexo::platform::ResourceModule::Open(path, &error) != nullptr) return std::string();
  return error == lexo::platform::ModuleOpenError::kNotFound ? "not found" : "not a readable resource module";
}

bool EqualsNoCase(const std::string& a, const std::string& b) { return lexo::text::EqualsNoCase(a, b); }

std::string UpperCase(const std::string& text) { return lexo::text::ToUpper(text); }

}  // namespace lexotool
