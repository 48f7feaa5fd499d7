#include "Check.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "English.h"
#include "Escape.h"
#include "Inspect.h"
#include "Readers.h"
#include "core/Compose.h"
#include "core/StringSource.h"
#include "text/Utf8.h"

namespace lexotool {
namespace {

// The kinds of finding, each with its severity and its words in the summary.
enum class Kind {
  kPlaceholders,
  kUnfilled,
  kBlank,
  kTooLong,
  kCollision,
  kInternalName,
  kEqualLabels,
  kNotUtf8,
  kDefinedTwice,
  kUnreadable,
  kOutsideWindows1252,
  kShortTooLong,
};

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

// Findings, merged by identifiers and problem so that one problem of one
// identifier is reported once with every entry it concerns. A finding of no
// identifier (a line of a source) says where it is itself.
class Findings {
 public:
  void Add(Kind kind, std::vector<unsigned> ids, const std::string& problem, const std::vector<Reader>& readers) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<Reader>& known = m_findings[{!RowOf(kind).error, ids, problem}];
    m_kinds[{!RowOf(kind).error, ids, problem}] = kind;
    for (const Reader& reader : readers) {
      const bool seen = std::any_of(known.begin(), known.end(), [&](const Reader& r) { return r.SameName(reader); });
      if (!seen) known.push_back(reader);
    }
  }

  size_t Count(bool errors) const {
    size_t count = 0;
    for (const auto& [key, readers] : m_findings) count += std::get<0>(key) != errors ? 1 : 0;
    return count;
  }

  // "2 placeholders differ from English, 1 blank", of errors or warnings.
  std::string Summary(bool errors) const {
    std::string out;
    for (const KindRow& row : kKinds) {
      if (row.error != errors) continue;
      size_t count = 0;
      for (const auto& [key, kind] : m_kinds) count += kind == row.kind ? 1 : 0;
      if (count > 0) out += (out.empty() ? "" : ", ") + std::to_string(count) + " " + row.summary;
    }
    return out;
  }

  void Print(std::FILE* out) const {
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

 private:
  using Key = std::tuple<bool, std::vector<unsigned>, std::string>;  // warning, ids, problem
  std::map<Key, std::vector<Reader>> m_findings;
  std::map<Key, Kind> m_kinds;
};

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

// Whether every piece of a label has a text: a label with an untranslated
// piece is judged once it is translated.
bool Complete(const Label& label, const lexo::StringSource& source) {
  return std::all_of(label.ids.begin(), label.ids.end(), [&](unsigned id) { return !source.GetString(id).empty(); });
}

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

// The parts of a short label as the composition joins them: a piece, with
// the pieces that fill its placeholders; and the pieces of each part.
struct LabelPart {
  std::string text;
  std::vector<unsigned> ids;
};

std::string Trimmed(std::string text) {
  const size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

std::vector<LabelPart> LabelParts(const lexo::StringSource& source, const std::vector<unsigned>& ids) {
  std::vector<LabelPart> parts;
  for (unsigned id : ids) {
    const std::string piece = Trimmed(source.GetString(id));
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
    const std::vector<LabelPart> parts = LabelParts(source, label.ids);
    for (const LabelPart& part : parts) {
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

// Names as the library reads them, cut to its length limit.
std::map<unsigned, std::string> AsTheLibraryKeepsThem(const std::map<unsigned, std::string>& texts) {
  std::map<unsigned, std::string> cut;
  for (const auto& [id, text] : texts)
    cut[id] = text.substr(0, lexo::text::utf8::PrefixOfChars(text, lexo::kMaxStringChars));
  return cut;
}

void PrintSummary(const std::string& name, const CheckCounts& counts, const Findings& findings,
                  const std::vector<unsigned>& untranslated, std::FILE* out) {
  const auto plural = [](size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); };
  std::fprintf(out, "%s: %zu of the %zu texts the library reads%s; %s, %s.\n", name.c_str(), counts.present,
               counts.read, counts.inProgress ? " (in progress)" : "", plural(counts.errors, "error").c_str(),
               plural(counts.warnings, "warning").c_str());
  if (counts.errors > 0) std::fprintf(out, "  errors: %s\n", findings.Summary(true).c_str());
  if (counts.warnings > 0) std::fprintf(out, "  warnings: %s\n", findings.Summary(false).c_str());
  if (!untranslated.empty()) {
    std::string ids;
    if (untranslated.size() <= 10) {
      for (unsigned id : untranslated) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
      ids = " (id" + std::string(untranslated.size() == 1 ? " " : "s ") + ids + ")";
    } else {
      ids = " ('lexo check --verbose' lists them)";
    }
    std::fprintf(out, "  untranslated%s: %zu%s\n", counts.inProgress ? ", in progress" : "", untranslated.size(),
                 ids.c_str());
  }
}

}  // namespace

std::string Placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (size_t i = text.find('%'); i != std::string::npos && i + 1 < text.size(); i = text.find('%', i + 1)) {
    if (text[i + 1] >= '1' && text[i + 1] <= '9') found.push_back(text.substr(i, 2));
  }
  std::sort(found.begin(), found.end());
  std::string out;
  for (const std::string& token : found) out += (out.empty() ? "" : " ") + token;
  return out;
}

bool IsInProgress(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::u8path(path).parent_path() / "IN-PROGRESS", error);
}

namespace {

// Each identifier of ids on a line of its own, with what it is and who
// reads it.
void PrintEach(const std::vector<unsigned>& ids, const char* what, std::FILE* out) {
  for (unsigned id : ids) {
    const std::string line =
        "id " + std::to_string(id) + ": " + what + "; read by " + DescribeReaders(LibraryIdentifiers().readers.at(id));
    std::fprintf(out, "%s\n", Printable(line).c_str());
  }
}

// The closing line: clean (so far), or the number of findings.
void PrintVerdict(const std::string& name, const CheckCounts& counts, const CheckOptions& options, std::FILE* out) {
  const std::string notes =
      counts.notes == 0 ? "" : "; " + std::to_string(counts.notes) + " note" + (counts.notes == 1 ? "" : "s");
  const size_t total = counts.errors + counts.warnings + (counts.inProgress || counts.untranslated == 0 ? 0 : 1);
  if (options.placeholders) {
    if (total == 0) std::fprintf(out, "%s: every placeholder is the English text's.\n", name.c_str());
    if (total > 0) std::fprintf(out, "%s: %zu placeholder finding%s.\n", name.c_str(), total, total == 1 ? "" : "s");
  } else if (total == 0 && counts.inProgress) {
    std::fprintf(out,
                 "%s is clean so far (in progress): %zu of the %zu identifiers the library reads hold texts, without "
                 "collisions or unfilled placeholders%s.\n",
                 name.c_str(), counts.present, counts.read, notes.c_str());
  } else if (total == 0) {
    std::fprintf(out,
                 "%s is clean: the %zu identifiers the library reads hold texts, without collisions or "
                 "unfilled placeholders%s.\n",
                 name.c_str(), counts.read, notes.c_str());
  } else {
    std::fprintf(out, "%s: %zu finding%s (%zu identifiers read by the library)%s.\n", name.c_str(), total,
                 total == 1 ? "" : "s", counts.read, notes.c_str());
  }
}

}  // namespace

CheckCounts CheckTexts(const PackTexts& pack, const CheckOptions& options, std::FILE* out) {
  const Identifiers& ids = LibraryIdentifiers();
  Findings findings;
  CheckCounts counts;
  counts.read = ids.readers.size();
  counts.inProgress = options.inProgress;
  std::vector<unsigned> untranslated;
  CheckPlaceholders(ids, pack.texts, findings);
  if (!options.placeholders) {
    const std::set<unsigned> unreadable = AddSourceProblems(pack, ids, findings);
    CheckTextsOneByOne(pack, ids, unreadable, findings, &untranslated, &counts.present);
    lexo::MemoryPackEnv env(AsTheLibraryKeepsThem(pack.texts));
    const std::unique_ptr<lexo::StringSource> source = env.OpenSource();
    for (const auto& dictionary : ids.dictionaries) CheckCollisions(dictionary.second, *source, findings);
    CheckLabels(ids, *source, findings);
    CheckShortTexts(ids, *source, findings);
  } else {
    for (const auto& [id, readers] : ids.readers) counts.present += pack.texts.count(id) != 0 ? 1 : 0;
  }
  counts.untranslated = untranslated.size();
  counts.errors = findings.Count(true);
  counts.warnings = findings.Count(false);
  // Identifiers the library does not read: a mistyped one shows here.
  std::vector<unsigned> unread;
  for (const auto& [id, text] : pack.texts) {
    if (!options.placeholders && !ReadByLibrary(id)) unread.push_back(id);
  }
  counts.notes = unread.size();
  if (out == nullptr) return counts;

  const std::string name = Printable(pack.path);
  if (!options.placeholders) PrintSummary(name, counts, findings, untranslated, out);
  findings.Print(out);
  if (options.verbose) PrintEach(untranslated, options.inProgress ? "untranslated" : "missing or empty", out);
  for (unsigned id : unread) std::fprintf(out, "note: id %u is not read by the library (a mistyped identifier?)\n", id);
  PrintVerdict(name, counts, options, out);
  return counts;
}

int CheckPack(const std::string& path, CheckOptions options, std::FILE* out, std::FILE* err) {
  PackTexts pack;
  if (!ReadPack(path, true, &pack, err)) return 1;
  options.inProgress = options.inProgress || IsInProgress(path);
  const Identifiers& ids = LibraryIdentifiers();
  const bool any = std::any_of(ids.readers.begin(), ids.readers.end(), [&](const auto& entry) {
    const auto found = pack.texts.find(entry.first);
    return found != pack.texts.end() && !found->second.empty();
  });
  if (!any && pack.source.problems.empty()) {
    std::fprintf(err, "lexo: %s holds none of the %zu texts the library reads.\n", Printable(path).c_str(),
                 ids.readers.size());
    return 1;
  }
  const CheckCounts counts = CheckTexts(pack, options, out);
  return counts.Clean() || (options.placeholders && counts.errors == 0) ? 0 : 1;
}

}  // namespace lexotool
