#include "CheckRules.h"

#include "Check.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "English.h"
#include "Escape.h"
#include "LibraryText.h"
#include "core/Compose.h"
#include "text/Text.h"
#include "text/Utf8.h"

namespace lexotool {
namespace {

struct KindRow {
  Kind kind;
  bool error;
  const char* summary;  // after a count
};

constexpr KindRow kKinds[] = {
    {Kind::kPlaceholders, true, "placeholders differ from English"},
    {Kind::kUnfilled, true, "placeholder not filled"},
    {Kind::kBlank, true, "blank"},
    {Kind::kTooLong, true, "too long for the library"},
    {Kind::kCollision, true, "names collide"},
    {Kind::kInternalName, true, "name is another entry's internal name"},
    {Kind::kEqualLabels, true, "labels of different codes equal"},
    {Kind::kNotUtf8, true, "line not UTF-8"},
    {Kind::kDefinedTwice, true, "identifier defined twice"},
    {Kind::kUnreadable, true, "unreadable resources"},
    {Kind::kOutsideWindows1252, false, "outside Windows-1252"},
    {Kind::kShortTooLong, false, "short text over 12 characters"},
};

const KindRow& RowOf(Kind kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return row;
  }
  return kKinds[0];
}

bool SameName(const std::string& a, const std::string& b) {
  return EqualsNoCase(LibraryTextForm(a), LibraryTextForm(b));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

void Findings::Add(Kind kind, std::vector<unsigned> ids, const std::string& problem,
                   const std::vector<Reader>& readers) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::vector<Reader>& known = m_findings[{!RowOf(kind).error, ids, problem}];
  m_kinds[{!RowOf(kind).error, ids, problem}] = kind;
  for (const Reader& reader : readers) {
    const bool seen = std::any_of(known.begin(), known.end(), [&](const Reader& r) { return r.SameName(reader); });
    if (!seen) known.push_back(reader);
  }
}

size_t Findings::Count(bool errors) const {
  size_t count = 0;
  for (const auto& [key, readers] : m_findings) count += std::get<0>(key) != errors ? 1 : 0;
  return count;
}

std::string Findings::Summary(bool errors) const {
  std::string out;
  for (const KindRow& row : kKinds) {
    if (row.error != errors) continue;
    size_t count = 0;
    for (const auto& [key, kind] : m_kinds) count += kind == row.kind ? 1 : 0;
    if (count > 0) out += (out.empty() ? "" : ", ") + std::to_string(count) + " " + row.summary;
  }
  return out;
}

void Findings::Print(std::FILE* out) const {
  bool warnings = false;
  for (const auto& [key, readers] : m_findings) {
    const auto& [isWarning, ids, problem] = key;
    if (isWarning && !warnings && Count(true) > 0) std::fprintf(out, "Warnings:\n");
    warnings = warnings || isWarning;
    std::string line = ids.empty() ? "" : ids.size() == 1 ? "id " : "ids ";
    for (size_t i = 0; i < ids.size(); ++i) line += (i > 0 ? ", " : "") + std::to_string(ids[i]);
    line += (ids.empty() ? "" : ": ") + problem;
    if (!readers.empty()) line += "; read by " + DescribeReaders(readers);
    std::fprintf(out, "%s\n", Printable(line).c_str());
  }
}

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
  const auto readerOf = [&](size_t e, Role role) {
    Reader reader;
    reader.dictionary = entries[e].dictionary;
    reader.entry = entries[e].number;
    reader.role = role;
    return reader;
  };
  std::vector<std::vector<Item>> equal;  // groups of texts equal ignoring case
  for (size_t e = 0; e < entries.size(); ++e) {
    for (const NameRef& name : entries[e].names) {
      Item item{e, &name, source.GetString(name.id)};
      if (IsBlank(item.text)) continue;  // reported as missing or blank
      for (size_t other = 0; other < entries.size(); ++other) {
        if (other != e && entries[other].internalName == item.text) {
          findings.Add(Kind::kInternalName, {name.id},
                       Quoted(item.text) + " is also the internal name of " +
                           DescribeEntry(entries[other].dictionary, entries[other].number),
                       {readerOf(e, name.role)});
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
      readers.push_back(readerOf(item.entry, item.name->role));
    }
    findings.Add(Kind::kCollision, ids, "names collide ignoring case (" + Quoted(group.front().text) + ")", readers);
  }
}

namespace {

// Whether every piece of a label has a text: a label with an untranslated
// piece is judged once it is translated.
bool Complete(const Label& label, const lexo::StringSource& source) {
  return std::all_of(label.ids.begin(), label.ids.end(), [&](unsigned id) { return !source.GetString(id).empty(); });
}

}  // namespace

// Placeholders left in a composed label, and labels of different codes of one
// kind that are equal (the label lookups compare exactly), unless the tables
// give the two codes the very same pieces.
void CheckLabels(const Identifiers& ids, const lexo::StringSource& source, Findings& findings) {
  std::vector<std::string> texts;
  std::vector<bool> complete;
  for (const Label& label : ids.labels) {
    texts.push_back(lexo::ComposeString(source, label.ids.data(), label.ids.size()));
    complete.push_back(Complete(label, source));
    if (!complete.back()) continue;
    for (const char* token : {"%1", "%2"}) {
      if (texts.back().find(token) == std::string::npos) continue;
      std::vector<unsigned> pieces;
      for (unsigned id : label.ids) {
        if (source.GetString(id).find(token) != std::string::npos) pieces.push_back(id);
      }
      if (pieces.empty()) pieces.push_back(label.ids.back());
      for (unsigned id : pieces) {
        findings.Add(Kind::kUnfilled, {id}, std::string("placeholder ") + token + " is not filled by a later piece",
                     {label.reader});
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
      if (!complete[a] || !complete[b]) continue;
      if (piecesOfCode[{x.kind, x.code}] == piecesOfCode[{y.kind, y.code}]) continue;
      std::vector<unsigned> both = x.ids;
      both.insert(both.end(), y.ids.begin(), y.ids.end());
      findings.Add(Kind::kEqualLabels, both, "labels of different codes are equal (" + Quoted(texts[a]) + ")",
                   {x.reader, y.reader});
    }
  }
}

namespace {

// The characters of text that Windows-1252 lacks, each once, in order: a
// Windows host reads texts through that code page and shows them as "?".
std::vector<std::string> OutsideWindows1252(const std::string& text) {
  // The characters of 0x80 to 0x9F; 0xA0 to 0xFF are U+00A0 to U+00FF.
  static const unsigned kHigh[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                   0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                   0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const size_t length = std::max<size_t>(Utf8SequenceLength(text, i), 1);
    const unsigned cp = CodePointAt(text, i, length);
    const bool ansi = cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF && length > 1) ||
                      std::find(std::begin(kHigh), std::end(kHigh), cp) != std::end(kHigh);
    const std::string character = text.substr(i, length);
    if (!ansi && std::find(out.begin(), out.end(), character) == out.end()) out.push_back(character);
    i += length;
  }
  return out;
}

std::string CodePointName(const std::string& character) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", CodePointAt(character, 0, character.size()));
  return buffer;
}

// The parts of a short label as the library composes it (a piece, with the
// pieces that fill its placeholders), without the empty ones and the white
// space that ends the label.
std::vector<lexo::ComposedPart> LabelParts(const lexo::StringSource& source, const std::vector<unsigned>& ids) {
  std::vector<lexo::ComposedPart> parts = lexo::ComposeParts(source, ids.data(), ids.size());
  if (!parts.empty()) lexo::text::TrimRight(parts.back().text);
  parts.erase(
      std::remove_if(parts.begin(), parts.end(), [](const lexo::ComposedPart& part) { return part.text.empty(); }),
      parts.end());
  return parts;
}

}  // namespace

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
        if (name.role != Role::kShortName || DisplayWidth(text) <= kShortTextLimit) continue;
        Reader reader;
        reader.dictionary = entry.dictionary;
        reader.entry = entry.number;
        reader.role = name.role;
        findings.Add(Kind::kShortTooLong, {name.id}, tooLong("short name", text), {reader});
      }
    }
  }
  for (const Label& label : ids.labels) {
    if (!label.reader.IsShort() || !Complete(label, source)) continue;
    const std::vector<lexo::ComposedPart> parts = LabelParts(source, label.ids);
    for (const lexo::ComposedPart& part : parts) {
      if (DisplayWidth(part.text) <= kShortTextLimit) continue;
      findings.Add(Kind::kShortTooLong, part.ids,
                   tooLong(parts.size() == 1 ? "short label" : "part of a short label", part.text), {label.reader});
    }
  }
}

// Placeholders lost, added or changed against the English text.
void CheckPlaceholders(const Identifiers& ids, const std::map<unsigned, std::string>& texts, Findings& findings) {
  const std::map<unsigned, std::string>& english = EnglishTexts();
  for (const auto& [id, readers] : ids.readers) {
    const auto text = texts.find(id);
    const auto reference = english.find(id);
    if (text == texts.end() || text->second.empty() || reference == english.end()) continue;
    const std::string have = Placeholders(text->second);
    const std::string want = Placeholders(reference->second);
    if (have == want) continue;
    findings.Add(Kind::kPlaceholders, {id},
                 "placeholders differ from English (" + (want.empty() ? "none" : want) + " in " +
                     ExactText(reference->second) + ", " + (have.empty() ? "none" : have) + " in " +
                     ExactText(text->second) + ")",
                 readers);
  }
}

// What the build would read otherwise than the source says, as findings;
// the identifiers whose text is thereby not read.
std::set<unsigned> AddSourceProblems(const PackTexts& pack, const Identifiers& ids, Findings& findings) {
  std::set<unsigned> unreadable;
  for (const RcProblem& problem : pack.source.problems) {
    const Kind kind = problem.message.rfind("not UTF-8", 0) == 0 ? Kind::kNotUtf8 : Kind::kDefinedTwice;
    const std::string where = "line " + std::to_string(problem.line) + ": ";
    if (!problem.hasId) {
      findings.Add(kind, {}, where + problem.message, {});
      continue;
    }
    const auto readers = ids.readers.find(problem.id);
    findings.Add(kind, {problem.id}, where + problem.message,
                 readers == ids.readers.end() ? std::vector<Reader>() : readers->second);
    if (pack.texts.count(problem.id) == 0) unreadable.insert(problem.id);
  }
  for (const std::string& fault : pack.faults)
    findings.Add(Kind::kUnreadable, {}, "unreadable resources: " + fault, {});
  return unreadable;
}

// The texts one by one: untranslated ones counted (and kept), blank, too
// long, outside Windows-1252.
void CheckTextsOneByOne(const PackTexts& pack, const Identifiers& ids, const std::set<unsigned>& unreadable,
                        Findings& findings, std::vector<unsigned>* untranslated, size_t* present) {
  for (const auto& [id, readers] : ids.readers) {
    const auto found = pack.texts.find(id);
    const std::string text = found == pack.texts.end() ? std::string() : found->second;
    if (text.empty()) {
      if (unreadable.count(id) == 0) untranslated->push_back(id);
      continue;
    }
    ++*present;
    const size_t length = DisplayWidth(text);
    if (IsBlank(text)) findings.Add(Kind::kBlank, {id}, "blank (white space only)", readers);
    if (length > lexo::kMaxStringChars) {
      findings.Add(Kind::kTooLong, {id},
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
      findings.Add(Kind::kOutsideWindows1252, {id},
                   "outside Windows-1252, which a Windows host shows as \"?\": " + list, readers);
    }
  }
}

}  // namespace lexotool
