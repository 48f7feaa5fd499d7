/*
 * Runs the checks over one language pack and turns the result into counts, a printed report and an
 * exit code. CheckPack reads the file, settles whether the pack is in progress and turns away one
 * without a usable text; CheckTexts then applies the rules of CheckRules.h. The rules add to one
 * Findings object, so its counts are taken only after the last rule has run. Printing comes last
 * and changes no count. The rules for single texts see them at full length, while those for
 * collisions, labels and short texts see them as the library would keep them.
 */
#include "Check.h"

#include "CheckRules.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Escape.h"
#include "Inspect.h"
#include "Readers.h"
#include "core/StringSource.h"
#include "text/Utf8.h"

namespace lexotool {
namespace {

// Names as the library reads them, cut to its length limit.
std::map<unsigned, std::string> AsTheLibraryKeepsThem(const std::map<unsigned, std::string>& texts) {
  std::map<unsigned, std::string> cut;
  // The limit counts characters, but substr needs bytes, so PrefixOfChars converts it and no
  // multi-byte character is split.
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
    // Up to ten identifiers are listed in place, as " (ids 5, 9)" or " (id 5)"; a longer list
    // would swamp the summary.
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

// Sorting makes the order irrelevant but keeps repeats: "%2 of %1, %2" gives "%1 %2 %2". A
// translation may therefore reorder placeholders, but not drop or double one, when
// CheckPlaceholders compares the two strings.
std::string Placeholders(const std::string& text) {
  std::vector<std::string> found;
  // A "%" at the very end has no digit after it and ends the loop. The search resumes one byte on,
  // so "%%1" still yields "%1".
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
  // With the error code passed, a missing file or folder gives false instead of an exception. A
  // path without a folder looks in the current directory.
  return std::filesystem::is_regular_file(std::filesystem::u8path(path).parent_path() / "IN-PROGRESS", error);
}

namespace {

// Each identifier of ids on a line of its own, with what it is and who
// reads it.
void PrintEach(const std::vector<unsigned>& ids, const char* what, std::FILE* out) {
  // Each identifier must be a key of readers, because at() throws otherwise; the untranslated list
  // is drawn from those keys.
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
  // Untranslated texts add one finding together, however many there are: 2 errors, 1 warning and
  // 40 untranslated texts make 4, or 3 when in progress.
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
    // Must come before the next call: an identifier whose source line could not be read already
    // has its error and is not to be counted as untranslated too.
    const std::set<unsigned> unreadable = AddSourceProblems(pack, ids, findings);
    CheckTextsOneByOne(pack, ids, unreadable, findings, &untranslated, &counts.present);
    // Cut texts matter here: two names that differ only beyond the length limit become equal and
    // collide.
    lexo::MemoryPackEnv env(AsTheLibraryKeepsThem(pack.texts));
    const std::unique_ptr<lexo::StringSource> source = env.OpenSource();
    // Each dictionary is checked alone, so the same name in two dictionaries is no collision.
    for (const auto& dictionary : ids.dictionaries) CheckCollisions(dictionary.second, *source, findings);
    CheckLabels(ids, *source, findings);
    CheckShortTexts(ids, *source, findings);
  } else {
    // CheckTextsOneByOne does not run in this mode, so present is counted here and untranslated
    // stays empty.
    for (const auto& [id, readers] : ids.readers) counts.present += pack.texts.count(id) != 0 ? 1 : 0;
  }
  counts.untranslated = untranslated.size();
  counts.errors = findings.Count(true);
  counts.warnings = findings.Count(false);
  // Identifiers the library does not read: a mistyped one shows here.
  std::vector<unsigned> unread;
  // These become notes only, which affect neither Clean() nor the exit code.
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
  // The marker file can only switch the state on; an option already set stays set.
  options.inProgress = options.inProgress || IsInProgress(path);
  const Identifiers& ids = LibraryIdentifiers();
  const bool any = std::any_of(ids.readers.begin(), ids.readers.end(), [&](const auto& entry) {
    const auto found = pack.texts.find(entry.first);
    return found != pack.texts.end() && !found->second.empty();
  });
  // A pack with source problems goes on even without a usable text, so that those problems are
  // reported.
  if (!any && pack.source.problems.empty()) {
    std::fprintf(err, "lexo: %s holds none of the %zu texts the library reads.\n", Printable(path).c_str(),
                 ids.readers.size());
    return 1;
  }
  const CheckCounts counts = CheckTexts(pack, options, out);
  // A single warning already gives 1 in a full check.
  return counts.Clean() || (options.placeholders && counts.errors == 0) ? 0 : 1;
}

}  // namespace lexotool
