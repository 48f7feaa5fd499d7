/*
 * Finds the language packs around the program and says what state they are in. The search starts
 * at the executable's own folder: PackRoots joins the roots set at build time to it, and FindPacks
 * looks one level down in each root for a folder that holds the pack file, taking the folder's
 * name as the tag. PacksCommand reads each pack found, has CheckTexts count its faults and prints
 * one row for it. PackProblem gives a verdict on a single file instead. Paths are handed on as
 * UTF-8 strings.
 */
#include "Packs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "Check.h"
#include "Escape.h"
#include "Languages.h"
#include "Output.h"
#include "Pack.h"
#include "Readers.h"
#include "lexo/c.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace lexotool {
namespace {

constexpr char kPackFile[] = LEXO_PACK_FILE_NAME;

// The folder of this program, its links resolved.
fs::path ProgramFolder() {
  std::error_code error;
#if defined(_WIN32)
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // 0 means failure, and a length equal to the buffer's size a path that was cut. Callers take the
  // empty path to mean that the folder is unknown.
  if (length == 0 || length >= path.size()) return fs::path();
  path.resize(length);
  return fs::path(path).parent_path();
#else
  const fs::path self = fs::canonical("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path();
#endif
}

std::string Utf8Path(const fs::path& path) {
  // Copied by iterators below because u8string returns std::string in C++17 but std::u8string from
  // C++20 on. The normal form is worked out from the text alone: "bin/../lang" becomes "lang".
  const auto text = path.lexically_normal().u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

std::string ProgramPackPath() {
  const fs::path folder = ProgramFolder();
  // With the folder unknown this is the bare file name, which is then relative to the current
  // folder.
  return folder.empty() ? std::string(kPackFile) : Utf8Path(folder / kPackFile);
}

std::vector<std::string> PackRoots() {
  // LEXO_PACK_ROOTS: the roots relative to the program's folder, separated
  // by ':' (the build's lang/, and the installed share/lexo/lang/).
  std::vector<std::string> roots;
  const fs::path folder = ProgramFolder();
  const std::string relative = LEXO_PACK_ROOTS;
  // For "lang:../share", 13 characters long, the parts are 0 to 4 and 5 to 13; then at becomes 14
  // and the loop ends. Empty parts are skipped, and without a program folder there are no roots.
  for (size_t at = 0; at <= relative.size();) {
    size_t end = relative.find(':', at);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(at, end - at);
    if (!part.empty() && !folder.empty()) roots.push_back(Utf8Path(folder / fs::u8path(part)));
    at = end + 1;
  }
  return roots;
}

std::vector<FoundPack> FindPacks() {
  std::map<std::string, std::string> found;
  for (const std::string& root : PackRoots()) {
    std::error_code error;
    // A root that is missing or cannot be listed sets error and ends this root only; the next one
    // starts with a fresh code.
    for (fs::directory_iterator it(fs::u8path(root), error), end; !error && it != end; it.increment(error)) {
      const fs::path pack = it->path() / kPackFile;
      // Kept apart from error, so that one folder that cannot be examined does not end the
      // listing.
      std::error_code fileError;
      if (!fs::is_regular_file(pack, fileError)) continue;
      const auto tag = it->path().filename().u8string();
      // emplace leaves an entry that is already there, which is what lets the first root win. The
      // map also puts the packs in order of tag.
      found.emplace(std::string(tag.begin(), tag.end()), Utf8Path(pack));
    }
  }
  std::vector<FoundPack> packs;
  for (const auto& [tag, path] : found) packs.push_back(FoundPack{tag, path});
  return packs;
}

std::string PackProblem(const std::string& path) {
  PackTexts pack;
  // Asked first, because ReadPack would accept a source without complaint.
  if (IsPackSource(path)) return "it is a pack source; build it, or give its ResourceDLL.dll";
  if (!ReadPack(path, false, &pack, nullptr)) return pack.problem;
  // One non-empty text that the library reads is enough; texts under other ids do not count.
  for (const auto& [id, text] : pack.texts) {
    if (ReadByLibrary(id) && !text.empty()) return std::string();
  }
  return "it holds none of the " + std::to_string(LibraryIdentifiers().readers.size()) + " texts the library reads";
}

int PacksCommand(std::FILE* out, std::FILE* err) {
  const std::vector<FoundPack> packs = FindPacks();
  if (packs.empty()) {
    std::string roots;
    for (const std::string& root : PackRoots()) roots += (roots.empty() ? "" : ", ") + root;
    std::fprintf(err, "lexo: no language pack found (looked in %s).\n", Printable(roots).c_str());
    return 1;
  }
  Table table({{"language", false}, {"LANGUAGE", false}, {"texts", true}, {"lexo check", false}, {"path", false}});
  for (const FoundPack& found : packs) {
    PackTexts pack;
    // The null err keeps the reader quiet, as the reason goes into the table's row instead.
    if (!ReadPack(found.path, true, &pack, nullptr)) {
      table.Add({found.tag, "", "", "unreadable: " + pack.problem, found.path});
      continue;
    }
    CheckOptions options;
    options.inProgress = IsInProgress(found.path);
    const CheckCounts counts = CheckTexts(pack, options, nullptr);
    // Two errors, one warning and five untranslated texts give "2 errors, 1 warnings, 5
    // untranslated". For a pack in progress the untranslated ones are left out of the verdict.
    std::string verdict = counts.Clean() ? (counts.inProgress ? "clean so far (in progress)" : "clean")
                                         : std::to_string(counts.errors) + " errors, " +
                                               std::to_string(counts.warnings) + " warnings" +
                                               (counts.untranslated > 0 && !counts.inProgress
                                                    ? ", " + std::to_string(counts.untranslated) + " untranslated"
                                                    : "");
    // Drops nine characters, the length of "LANGUAGE " with its space, as the column's heading
    // already says it. substr throws if the statement is shorter than that.
    const std::string language = pack.hasLanguage ? LanguageStatement(pack.language).substr(9) : "";
    table.Add({found.tag, language, std::to_string(counts.present) + " of " + std::to_string(counts.read), verdict,
               found.path});
  }
  table.Print(out);
  // Unreadable packs and packs with errors still give 0; just finding none is a failure.
  return 0;
}

}  // namespace lexotool
