// lexo: shows what the Lexo dictionary holds, as a host gets it through
// GetLexoAPI of the library with the language pack next to this program, and
// checks language packs before they are installed.

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Check.h"
#include "Cli.h"
#include "Dictionary.h"
#include "Diff.h"
#include "Escape.h"
#include "Inspect.h"
#include "Output.h"
#include "PackOption.h"
#include "Packs.h"
#include "Po.h"
#include "SignalK.h"
#include "lexo/Lexo.h"
#include "lexo/Version.h"
#include "lexo/c.h"

namespace {

using lexotool::Invocation;
using lexotool::UsageError;

_Lexo::XLexoAPI& Api() { return *GetLexoAPI(); }

// Whether the library read a pack (its own answer), and the overview's line
// on it: the user's file, or where the library looked and why it found none.
struct PackState {
  bool read = false;
  // Complete text for the user in both cases: a path or shown name when a pack was read, otherwise
  // "none" with the cause.
  std::string line;
};

// Asks the library first and looks at the file system only when no pack was read. That second part
// does not load anything; it retraces where the pack was expected, to explain the failure.
PackState LoadedPack() {
  PackState state;
  _Lexo::XLexoPackAPI& pack = *Api().GetPackAPI();
  state.read = pack.IsPackLoaded();
  if (state.read) {
    // A name set for display wins over the library's own path; an empty one means there is none.
    const std::string shown = lexotool::PackShownAs();
    state.line = shown.empty() ? pack.GetPackPath().GetStdString() : shown;
    return state;
  }
  // Where the library looks: the folder LEXO_PACK_DIR names, else this
  // program's own.
  const char* folder = std::getenv(LEXO_PACK_DIR_VARIABLE);
  // A variable that is set but empty counts as not set. This also guarantees that path.back()
  // below has a character to return.
  const bool variable = folder != nullptr && *folder != '\0';
  std::string path = lexotool::ProgramPackPath();
  if (variable) {
    path = folder;
    // A separator is added only when the folder does not end in one: "packs" and "packs/" both
    // become "packs/" followed by the file name.
    path += (path.back() == '/' || path.back() == '\\' ? "" : "/") + std::string(LEXO_PACK_FILE_NAME);
  }
  std::string cause;
  std::error_code error;
  // The error_code form reports through its argument instead of throwing, so a bad folder ends up
  // in the message. Without the variable, the default status stands in and the tests below skip
  // it.
  const std::filesystem::file_status named =
      variable ? std::filesystem::status(std::filesystem::u8path(folder), error) : std::filesystem::file_status();
  // The order of the cases matters: a path that exists but is no folder comes first, then one that
  // does not exist. What remains is a real folder or the program's own place, where the pack file
  // itself is examined.
  if (variable && std::filesystem::exists(named) && !std::filesystem::is_directory(named)) {
    cause = std::string(LEXO_PACK_DIR_VARIABLE) + " names the file " + folder + ", not a folder";
  } else if (variable && !std::filesystem::exists(named)) {
    cause = path + " is not found: " + LEXO_PACK_DIR_VARIABLE + " names no folder";
  } else {
    std::string problem = lexotool::PackOpenProblem(path);
    // Compares with the exact text PackOpenProblem returns; if that wording changes, the hint
    // about the folder is no longer added.
    if (problem == "not found" && variable)
      problem += ": the folder " + std::string(LEXO_PACK_DIR_VARIABLE) + " names holds no pack";
    if (problem.empty()) {
      // The module opens, yet the library read none of its texts.
      const std::string reason = lexotool::PackProblem(path);
      problem = "not read" + (reason.empty() ? std::string() : ": " + reason);
    }
    // Each problem text has to read on after "is", as in "is not found" or "is not read: " with a
    // reason.
    cause = path + " is " + problem;
  }
  state.line = "none (" + cause + "), so every localized name is empty";
  return state;
}

// Outputs made of the pack's names are refused without one.
int RefuseWithoutPack(const PackState& pack, const char* what) {
  std::fprintf(stderr, "lexo: no language pack was read (%s), so %s would hold empty names; nothing written.\n",
               lexotool::Printable(pack.line).c_str(), what);
  return 2;
}

// The operands of a subcommand: exactly count, or a usage error.
bool Takes(const Invocation& inv, size_t count, const char* what) {
  if (inv.args.size() == count) return true;
  UsageError(stderr, "'" + inv.subcommand + "' takes " + what + ".", inv.subcommand);
  return false;
}

int Po(const Invocation& inv) {
  const std::string& command = inv.poCommand;
  // Only "template" works without a file; the other po commands need one, which makes inv.args[0]
  // valid below.
  const size_t operands = command == "template" ? 0 : 1;
  if (inv.args.size() != operands) {
    return UsageError(stderr, "'po " + command + "' takes " + (operands == 0 ? "no arguments." : "one file."), "po");
  }
#if defined(_WIN32)
  // On Windows a text-mode stdout turns each line feed into a carriage return and line feed.
  // Binary mode has to be set before the first byte is written, so that the output keeps its
  // bytes.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (command == "template") return lexotool::PoTemplate(stdout, stderr);
  if (command == "export") return lexotool::PoExport(inv.args[0], stdout, stderr);
  // Reached by any po command other than template and export, which are handled above.
  lexotool::PoImportOptions options;
  options.fillEnglish = inv.fillEnglish;
  options.output = inv.output;
  return lexotool::PoImport(inv.args[0], options, stdout, stderr);
}

int Dispatch(const Invocation& inv) {
  const std::string& name = inv.subcommand;
  // These subcommands work on pack files or list packs, so they are answered before LoadedPack is
  // called and do not depend on a pack having been read.
  if (name == "check" || name == "strings" || name == "diff" || name == "po" || name == "packs") {
    if (name == "po") return Po(inv);
    if (name == "packs") return Takes(inv, 0, "no arguments") ? lexotool::PacksCommand(stdout, stderr) : 2;
    if (name == "diff")
      return Takes(inv, 2, "two packs") ? lexotool::DiffPacks(inv.args[0], inv.args[1], stdout, stderr) : 2;
    // Only check and strings get this far, and both take a single pack.
    if (!Takes(inv, 1, "one PACK")) return 2;
    if (name == "strings") return lexotool::ListStrings(inv.args[0], stdout, stderr);
    lexotool::CheckOptions options;
    options.verbose = inv.verbose;
    options.inProgress = inv.inProgress;
    options.placeholders = inv.placeholders;
    return lexotool::CheckPack(inv.args[0], options, stdout, stderr);
  }
  const PackState pack = LoadedPack();
  if (name.empty()) {
    // The status is kept while the list of subcommands is printed after the overview, then
    // returned unchanged.
    const int status = lexotool::OverviewCommand(Api(), pack.line, stdout);
    std::printf("\n");
    lexotool::PrintSubcommandList(stdout);
    return status;
  }
  if (name == "data") return lexotool::DataCommand(Api(), inv.args, stdout, stderr);
  if (name == "units") return lexotool::UnitsCommand(Api(), inv.args, stdout, stderr);
  if (name == "groups") return lexotool::GroupsCommand(Api(), inv.args, stdout, stderr);
  if (name == "north") return Takes(inv, 0, "no arguments") ? lexotool::NorthCommand(Api(), stdout) : 2;
  if (name == "labels") {
    if (inv.args.empty()) return UsageError(stderr, "'labels' takes one or more data kinds (number or name).", name);
    return lexotool::LabelsCommand(Api(), inv.args, stdout, stderr);
  }
  if (name == "find") {
    if (!Takes(inv, 1, "one TEXT (quote it if it holds spaces)")) return 2;
    // The count was checked just above, so args[0] exists; what is refused here is an argument
    // given as an empty string.
    if (inv.args[0].empty()) return UsageError(stderr, "'find' needs a non-empty TEXT.", name);
    return lexotool::FindCommand(Api(), inv.args[0], stdout, stderr);
  }
  if (name == "dump") {
    if (!Takes(inv, 0, "no arguments other than --json")) return 2;
    // The dump is refused without a pack in both its forms, table and JSON, while the lookups
    // above still run with empty names.
    if (!pack.read) return RefuseWithoutPack(pack, "the dump");
    return lexotool::DumpCommand(Api(), inv.json, stdout);
  }
  if (name == "convert") {
    if (!Takes(inv, 3, "a VALUE, a FROM unit and a TO unit")) return 2;
    return lexotool::ConvertCommand(Api(), inv.args[0], inv.args[1], inv.args[2], stdout, stderr);
  }
  // Passes inv.extra and not inv.args, because signalk reads its own options. It also gets
  // pack.read, so that it can refuse by itself the outputs that need names.
  if (name == "signalk") return lexotool::SignalKMain(Api(), pack.read, inv.extra, stdout, stderr);
  return UsageError(stderr, "unknown subcommand '" + name + "'.");
}

// --pack or --lang: the pack to run with, refused (exit code 2, one line,
// before any other output) when it is not one the library can read.
int RunWithChosenPack(const std::vector<std::string>& args, const Invocation& inv) {
  lexotool::PackRun run;
  run.args = args;
  const std::string option = inv.packGiven ? "--pack" : "--lang";
  // Records where the option stands and how many words it takes. For "data --pack x" the index is
  // 1 with 2 words; for "data --pack=x" the index is 1 with 1 word. The search stops at the first
  // match.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == option) {
      run.optionIndex = i;
      run.optionWords = 2;
      break;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The "=" keeps longer option names that begin alike from matching.
    if (args[i].rfind(option + "=", 0) == 0) {
      run.optionIndex = i;
      run.optionWords = 1;
      break;
    }
  }
  if (inv.packGiven) {
    run.pack = inv.pack;
  } else {
    for (const lexotool::FoundPack& found : lexotool::FindPacks()) {
      // There is no break, so when two packs carry the same tag the last one found is used.
      if (found.tag == inv.lang) run.pack = found.path;
    }
    // Marks that the path was found through its tag and was not given by the user.
    run.typed = false;
    if (run.pack.empty()) {
      std::string tags;
      // Lists the tags that would have worked, separated by spaces, such as "there are: en fr".
      for (const lexotool::FoundPack& found : lexotool::FindPacks()) tags += (tags.empty() ? "" : " ") + found.tag;
      std::fprintf(stderr, "lexo: no language pack for '%s' (%s).\n", lexotool::Printable(inv.lang).c_str(),
                   tags.empty() ? "none found; see 'lexo packs'" : ("there are: " + tags).c_str());
      return 2;
    }
  }
  run.shownAs = run.pack;
  // Checked before RunWithPack, so that a bad pack ends here with one line on stderr instead of a
  // run with empty names.
  const std::string problem = lexotool::PackProblem(run.pack);
  if (!problem.empty()) {
    std::fprintf(stderr, "lexo: %s is not a language pack the library can read: %s.\n",
                 run.pack.empty() ? "'' (an empty path)" : lexotool::Printable(run.pack).c_str(), problem.c_str());
    return 2;
  }
  return lexotool::RunWithPack(run);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Comes before parsing, because a usage error may already be printed there.
  lexotool::UseUtf8Console();
  Invocation inv;
  if (!lexotool::ParseCommandLine(args, &inv, stderr)) return 2;
  int status = 0;
  // Help is tested first and version next, so either one is answered without looking at the chosen
  // pack.
  if (inv.help) {
    const lexotool::SubcommandText* text = lexotool::FindSubcommandText(inv.subcommand);
    // No text for the subcommand, as when none was given, leads to the general help.
    if (text == nullptr) {
      lexotool::PrintHelp(stdout);
    } else {
      lexotool::PrintSubcommandHelp(*text, stdout);
    }
  } else if (inv.version) {
    std::printf("lexo %s\n", LEXO_VERSION);
  } else if (inv.packGiven || inv.langGiven) {
    return RunWithChosenPack(args, inv);
  } else {
    status = Dispatch(inv);
  }
  // Output that could not be written is a failure, not a success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    if (status == 0) status = 1;
  }
  return status;
}
