/*
 * Compares two packs over one ordered set of identifiers: those in either pack and those the
 * library reads. Each identifier gets at most one finding, from the first test that fits: not read
 * by the library, missing, blank, then differing placeholders. A later difference therefore goes
 * unsaid once an earlier one is found. The number of findings decides the closing line and the
 * result.
 */
#include "Diff.h"

#include <set>
#include <vector>

#include "Check.h"
#include "LibraryText.h"
#include "Output.h"
#include "Pack.h"
#include "Readers.h"

namespace lexotool {
namespace {

// The placeholders of a text as diff names them.
std::string PlaceholdersOf(const std::string& text) {
  // Two texts without placeholders both give "none" and so compare equal; the word also keeps a
  // finding readable, as in "%1 in a.rc, none in b.rc".
  const std::string found = Placeholders(text);
  return found.empty() ? "none" : found;
}

}  // namespace

int DiffPacks(const std::string& pathA, const std::string& pathB, std::FILE* out, std::FILE* err) {
  PackTexts a;
  PackTexts b;
  // A source's problems are said; its strings that can be read are compared.
  if (!ReadPack(pathA, true, &a, err) || !ReadPack(pathB, true, &b, err)) return 1;
  ReportProblems(a, err);
  ReportProblems(b, err);
  const std::string nameA = Printable(pathA);
  const std::string nameB = Printable(pathB);
  std::set<unsigned> ids;
  for (const auto& [id, text] : a.texts) ids.insert(id);
  for (const auto& [id, text] : b.texts) ids.insert(id);
  // Adding the library's identifiers is what lets one that neither pack holds be found at all.
  for (const auto& [id, readers] : LibraryIdentifiers().readers) ids.insert(id);

  size_t differences = 0;
  for (unsigned id : ids) {
    const auto inA = a.texts.find(id);
    const auto inB = b.texts.find(id);
    const bool hasA = inA != a.texts.end();
    const bool hasB = inB != b.texts.end();
    const bool read = ReadByLibrary(id);
    // An absent text becomes an empty string here, so hasA and hasB must be asked before the
    // texts: they tell "missing" from "empty".
    const std::string textA = hasA ? inA->second : std::string();
    const std::string textB = hasB ? inB->second : std::string();
    std::string finding;
    if (!read) {
      const std::string where = hasA && hasB ? "both" : hasA ? nameA : nameB;
      finding = "extra in " + where + ", not read by the library (" + ExactText(hasA ? textA : textB) + ")";
    } else if (!hasA || !hasB) {
      finding = !hasA && !hasB ? "missing in both"
                : !hasB        ? "missing in " + nameB + ", only in " + nameA + " (" + ExactText(textA) + ")"
                               : "missing in " + nameA + ", only in " + nameB + " (" + ExactText(textB) + ")";
    } else if (IsBlank(textA) != IsBlank(textB) || (IsBlank(textA) && IsBlank(textB))) {
      finding = IsBlank(textA) && IsBlank(textB) ? "empty in both"
                : IsBlank(textB)
                    ? "empty in " + nameB + " (" + ExactText(textB) + "), " + nameA + " has " + ExactText(textA)
                    : "empty in " + nameA + " (" + ExactText(textA) + "), " + nameB + " has " + ExactText(textB);
    } else if (PlaceholdersOf(textA) != PlaceholdersOf(textB)) {
      finding = "placeholders differ (" + PlaceholdersOf(textA) + " in " + nameA + ", " + PlaceholdersOf(textB) +
                " in " + nameB + ")";
    }
    if (finding.empty()) continue;
    ++differences;
    std::string line = "id " + std::to_string(id) + ": " + finding;
    // at() throws for an identifier without readers, so this relies on ReadByLibrary being true
    // just for those in the map.
    if (read) line += "; read by " + DescribeReaders(LibraryIdentifiers().readers.at(id));
    std::fprintf(out, "%s\n", line.c_str());
  }
  size_t readA = 0;
  size_t readB = 0;
  // Blank and extra texts are not counted. Without differences the two counts are equal, so the
  // first message below prints just readA.
  for (const auto& [id, text] : a.texts) readA += ReadByLibrary(id) && !IsBlank(text) ? 1 : 0;
  for (const auto& [id, text] : b.texts) readB += ReadByLibrary(id) && !IsBlank(text) ? 1 : 0;
  const size_t total = LibraryIdentifiers().readers.size();
  if (differences == 0) {
    std::fprintf(out, "%s and %s hold texts for the same identifiers (%zu of the %zu the library reads).\n",
                 nameA.c_str(), nameB.c_str(), readA, total);
    return 0;
  }
  std::fprintf(out, "%zu difference%s; %s holds %zu and %s %zu of the %zu texts the library reads.\n", differences,
               differences == 1 ? "" : "s", nameA.c_str(), readA, nameB.c_str(), readB, total);
  return 1;
}

}  // namespace lexotool
