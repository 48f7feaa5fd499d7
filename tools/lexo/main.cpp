// lexo: shows what the Lexo dictionary holds, as a host gets it through
// GetLexoAPI of the library with the language pack next to this program, and
// checks language packs before they are installed.

#if defined(__linux__)
#include <unistd.h>
#endif
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Dictionary.h"
#include "Diff.h"
#include "Inspect.h"
#include "Output.h"
#include "PackOption.h"
#include "Po.h"
#include "SignalK.h"
#include "lexo/Lexo.h"

namespace {

struct Subcommand {
  const char* name;
  const char* arguments;
  const char* summary;
  const char* details;
};

const Subcommand kSubcommands[] = {
    {"data", "[KIND|NAME ...]", "data kinds: number, internal name, group, names, units, Signal K path",
     "Without arguments, every data kind: the catalogue in walk order, then the data kinds\n"
     "registered at run time (negative numbers). A KIND is a number; a NAME is looked up as\n"
     "the library does for any name: the internal name exactly, else the long name, else the\n"
     "short name, ignoring case. The unit group is the one the values are shown in, the base\n"
     "unit the SI unit its units convert to (both blank for values without a unit).\n"},
    {"units", "[UNIT|NAME ...]", "units: number, internal name, short and long name, base unit, groups",
     "Without arguments, every unit. A UNIT is a number; a NAME is any of a unit's names\n"
     "(exactly, else ignoring case). The base unit is the SI unit the unit converts to, as\n"
     "Signal K spells it (blank without a fixed conversion). The groups column marks with *\n"
     "a group that carries the unit without displaying it.\n"},
    {"groups", "[GROUP ...]", "unit groups and their members",
     "Without arguments, every unit group. A GROUP is a number or a group name (ignoring case).\n"
     "Members are listed in the group's order with their short names; * marks a member the\n"
     "group carries without displaying it, (no unit entry) a member number no unit has.\n"},
    {"north", "", "north references", "The north references: number, internal name, short and long name.\n"},
    {"labels", "KIND|NAME ...", "labels of the coded values of data kinds",
     "The value, short label and long label of every coded value of each data kind given, in\n"
     "the library's order. Exits with 1 when a data kind is not found or has no labels.\n"},
    {"find", "TEXT", "every name that contains TEXT, ignoring case",
     "Every entry of every dictionary (data kinds, units, unit groups, north references,\n"
     "labels) whose internal, short or long name, or label, contains TEXT ignoring case,\n"
     "with where it was found. Exits with 1 when nothing matches.\n"},
    {"dump", "[--json]", "the whole dictionary",
     "Every table: data kinds, units, unit groups, north references and labels.\n"
     "With --json, one JSON document (UTF-8) of this shape, stable across versions of\n"
     "format 1 (fields are only ever added):\n"
     "  {\"format\": 1,\n"
     "   \"dataKinds\": [{\"kind\": int, \"internalName\": str, \"group\": int,\n"
     "                  \"shortName\": str, \"longName\": str, \"secondaryNumber\": int|null,\n"
     "                  \"unitGroup\": int, \"baseUnit\": str|null, \"signalKPath\": str|null,\n"
     "                  \"labels\": [{\"value\": int, \"shortName\": str, \"longName\": str,\n"
     "                              \"signalKValue\": str|null}]}],\n"
     "   \"units\": [{\"unit\": int, \"internalName\": str, \"shortName\": str, \"longName\": str,\n"
     "              \"baseUnit\": str|null, \"groups\": [int]}],\n"
     "   \"unitGroups\": [{\"group\": int, \"name\": str,\n"
     "                   \"members\": [{\"unit\": int, \"displayed\": bool}]}],\n"
     "   \"northReferences\": [{\"reference\": int, \"internalName\": str, \"shortName\": str,\n"
     "                        \"longName\": str}]}\n"
     "Arrays are in the library's order; labels and members keep the order the library\n"
     "gives them.\n"},
    {"convert", "VALUE FROM TO", "a value converted from one unit into another",
     "Converts VALUE (a decimal number; inf and nan too) from unit FROM into unit TO and\n"
     "prints the result to 15 significant digits with the short name of TO. A unit is\n"
     "given as 'lexo units' takes it: by number or by any of its names. Units convert into\n"
     "each other when they have the same base unit (the SI unit, as Signal K spells it),\n"
     "and the gradient's percent and degrees through the slope's tangent. Exits with 1\n"
     "when the units do not convert into each other, 2 when VALUE is not a number or a\n"
     "unit is unknown.\n"},
    {"signalk", "[--json | --base-deltas | --merge-base-deltas FILE] [--unit GROUP=UNIT ...]",
     "data kinds as Signal K paths, and their meta for a Signal K server",
     "Run 'lexo signalk --help' for the options and the JSON document.\n"},
    {"check", "PACK", "validate a language pack without installing it",
     "Reads PACK (a built ResourceDLL.dll, or a pack source ending in .rc) directly and\n"
     "reports, for every identifier the library reads, a text that is missing, empty or\n"
     "blank, longer than the library keeps, or holding characters outside Windows-1252\n"
     "(which a Windows host shows as \"?\"); names of one dictionary that collide (ambiguous\n"
     "reverse lookups); labels of different codes that are equal; label pieces whose\n"
     "placeholder (%1, %2) no later piece fills; short names, and parts of short labels (a\n"
     "piece with the pieces that fill its placeholders), over 12 characters, more than\n"
     "instrument displays show. Of a source, also every line that\n"
     "is not UTF-8 and every identifier defined twice. Each finding names its identifiers and\n"
     "every entry that reads them. Identifiers the library does not read are notes. Exits\n"
     "with 0 when the pack is clean (notes aside), 1 with findings or when PACK cannot be\n"
     "read.\n"},
    {"strings", "PACK", "the string table of a pack",
     "Every non-empty string of PACK (a built module, or a pack source ending in .rc): id and\n"
     "text, exactly and reversibly: in double quotes, with \\\\ and \\\" for a backslash and a\n"
     "quote, \\n, \\t, \\r and \\xNN for control characters, \\uNNNN for characters that show\n"
     "as nothing or as a space.\n"},
    {"diff", "PACK_A PACK_B", "identifiers in which two packs differ",
     "One line per identifier that one pack lacks though the library reads it, that a pack\n"
     "holds though the library does not read it, that is empty or blank in one, or whose\n"
     "placeholders (%1, %2) differ; for checking a translation against English. Texts that\n"
     "merely differ are not listed. Exits with 0 when there is none, 1 otherwise.\n"},
    {"po", "template|export PACK|import FILE.po", "PO files for translators",
     "  lexo po template > lexo.pot         every identifier the library reads, msgstr empty\n"
     "  lexo po export PACK > xx.po         the same with the texts of PACK as translations\n"
     "  lexo po import xx.po > ResourceDLL.rc   the pack source of a translation\n"
     "One entry per identifier, in the order the library reads them: msgctxt is the\n"
     "identifier, msgid the English text, msgstr the translation. Extracted comments (#.)\n"
     "say what the text names, from the library's tables; pieces with %1 or %2 carry the\n"
     "flag qt-format, for msgfmt --check-format. The import writes a UTF-8 source\n"
     "(#pragma code_page(65001)) with the LANGUAGE of the header's Language; it leaves out\n"
     "fuzzy and untranslated entries, listing them on standard error, and refuses the file\n"
     "(exit code 1, nothing written) when an entry's msgctxt is not an identifier the library\n"
     "reads, naming its line. PO-Revision-Date of an export is SOURCE_DATE_EPOCH where set.\n"},
};

const Subcommand* FindSubcommand(const std::string& name) {
  for (const Subcommand& subcommand : kSubcommands) {
    if (name == subcommand.name) return &subcommand;
  }
  return nullptr;
}

void PrintSubcommandList(std::FILE* out) {
  std::fprintf(out, "Subcommands:\n");
  const auto usage = [](const Subcommand& s) {
    return std::string(s.name) + (*s.arguments != '\0' ? " " : "") + s.arguments;
  };
  int width = 0;
  for (const Subcommand& s : kSubcommands) width = std::max(width, static_cast<int>(usage(s).size()));
  for (const Subcommand& s : kSubcommands) std::fprintf(out, "  %-*s  %s\n", width, usage(s).c_str(), s.summary);
  std::fprintf(out,
               "\nRun 'lexo SUBCOMMAND --help' for details, 'lexo --version' for the version.\n"
               "Exit codes: 0 success, 1 nothing found or findings, 2 usage error.\n");
}

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "Usage: lexo [--pack PACK.dll] [SUBCOMMAND [ARGUMENTS]]\n"
               "Shows the Lexo naming dictionary as a host gets it, through the library and the\n"
               "language pack (ResourceDLL.dll) next to this program, or in the folder LEXO_PACK_DIR\n"
               "names; checks language packs. --pack PACK.dll: the dictionary with that pack, as a\n"
               "host sees it. Without a subcommand: a short overview.\n\n");
  PrintSubcommandList(out);
}

void PrintSubcommandHelp(const Subcommand& s, std::FILE* out) {
  std::fprintf(out, "Usage: lexo %s%s%s\n%s\n%s", s.name, *s.arguments != '\0' ? " " : "", s.arguments, s.summary,
               s.details);
}

// A usage error, pointing at the subcommand's own help when there is one.
int UsageError(const std::string& message, const std::string& subcommand = std::string()) {
  if (subcommand.empty()) {
    std::fprintf(stderr, "lexo: %s\nRun 'lexo --help' for the subcommands.\n", message.c_str());
  } else {
    std::fprintf(stderr, "lexo: %s\nRun 'lexo %s --help' for its usage.\n", message.c_str(), subcommand.c_str());
  }
  return 2;
}

// The pack the library reads: ResourceDLL.dll in the folder LEXO_PACK_DIR
// names, else next to this program (the link resolved, as the library
// resolves it).
std::string DefaultPackPath() {
  const char* folder = std::getenv("LEXO_PACK_DIR");
  if (folder != nullptr && *folder != '\0') {
    const std::string path(folder);
    return path + (path.back() == '/' || path.back() == '\\' ? "" : "/") + "ResourceDLL.dll";
  }
#if defined(__linux__)
  std::vector<char> buffer(4096);
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length > 0) {
    const std::string path(buffer.data(), static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "ResourceDLL.dll";
  }
#elif defined(_WIN32)
  std::vector<wchar_t> wide(32768);
  const DWORD length = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
  const int bytes = length == 0 ? 0
                                : WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(length), nullptr, 0,
                                                      nullptr, nullptr);
  if (bytes > 0) {
    std::string path(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(length), path.data(), bytes, nullptr, nullptr);
    return path.substr(0, path.find_last_of("\\/") + 1) + "ResourceDLL.dll";
  }
#endif
  return "ResourceDLL.dll";
}

// The overview's line on the pack: its path, or that there is none.
std::string PackInUse() {
  const std::string path = DefaultPackPath();
  const std::string problem = lexotool::PackOpenProblem(path);
  if (problem.empty()) return path;
  return "none (" + path + " is " + problem + "), so every localized name is empty";
}

_Lexo::XLexoAPI& Api() { return *GetLexoAPI(); }

// lexo po template | export PACK | import FILE.po. PO files and pack sources
// are written byte for byte, the same on every system.
int PoCommand(const std::vector<std::string>& args) {
  const std::string command = args.empty() ? std::string() : args[0];
  const size_t operands = command == "template" ? 0 : 1;
  if (command != "template" && command != "export" && command != "import") {
    return UsageError(command.empty() ? "'po' takes template, export PACK or import FILE.po."
                                      : "'po' has no command '" + command + "' (template, export, import).",
                      "po");
  }
  if (args.size() != operands + 1) {
    return UsageError("'po " + command + "' takes " + (operands == 0 ? "no arguments." : "one file."), "po");
  }
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (command == "template") return lexotool::PoTemplate(stdout, stderr);
  if (command == "export") return lexotool::PoExport(args[1], stdout, stderr);
  return lexotool::PoImport(args[1], stdout, stderr);
}

int Run(const std::vector<std::string>& argv) {
  if (argv.empty()) {
    const int status = lexotool::PrintOverview(Api(), PackInUse(), stdout);
    std::printf("\n");
    PrintSubcommandList(stdout);
    return status;
  }
  const std::string& first = argv[0];
  if (first == "--help" || first == "-h" || first == "help") {
    if (first == "help" && argv.size() > 1) {
      const Subcommand* subcommand = FindSubcommand(argv[1]);
      if (subcommand == nullptr) return UsageError("unknown subcommand '" + argv[1] + "'.");
      PrintSubcommandHelp(*subcommand, stdout);
      return 0;
    }
    PrintHelp(stdout);
    return 0;
  }
  if (first == "--version") {
    std::printf("lexo %s\n", LEXO_VERSION);
    return 0;
  }
  const Subcommand* subcommand = FindSubcommand(first);
  if (subcommand == nullptr) {
    if (first.rfind("-", 0) == 0) return UsageError("unknown option '" + first + "'.");
    return UsageError("unknown subcommand '" + first + "'.");
  }

  if (first == "signalk") {
    const bool packRead = Api().GetPackAPI()->IsPackLoaded();
    return lexotool::SignalKMain(Api(), packRead, std::vector<std::string>(argv.begin() + 1, argv.end()), stdout,
                                 stderr);
  }

  // Arguments; "--help" anywhere asks for the subcommand's help. Other words
  // starting with "--" are options (a negative number is an argument).
  std::vector<std::string> args;
  bool json = false;
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintSubcommandHelp(*subcommand, stdout);
      return 0;
    }
    if (arg == "--json" && first == "dump") {
      json = true;
    } else if (arg.rfind("--", 0) == 0) {
      return UsageError("unknown option '" + arg + "' for '" + first + "'.", first);
    } else {
      args.push_back(arg);
    }
  }
  const std::string name = subcommand->name;
  // Whether there are count arguments; says what is expected otherwise.
  const auto exactly = [&](size_t count, const char* what) {
    if (args.size() == count) return true;
    UsageError("'" + name + "' takes " + what + ".", name);
    return false;
  };
  if (name == "data") return lexotool::DataCommand(Api(), args, stdout, stderr);
  if (name == "units") return lexotool::UnitsCommand(Api(), args, stdout, stderr);
  if (name == "groups") return lexotool::GroupsCommand(Api(), args, stdout, stderr);
  if (name == "north") return exactly(0, "no arguments") ? lexotool::NorthCommand(Api(), stdout) : 2;
  if (name == "labels") {
    if (args.empty()) return UsageError("'labels' takes one or more data kinds (number or name).", name);
    return lexotool::LabelsCommand(Api(), args, stdout, stderr);
  }
  if (name == "find") {
    if (!exactly(1, "one TEXT (quote it if it holds spaces)")) return 2;
    if (args[0].empty()) return UsageError("'find' needs a non-empty TEXT.", name);
    return lexotool::FindCommand(Api(), args[0], stdout, stderr);
  }
  if (name == "dump")
    return exactly(0, "no arguments other than --json") ? lexotool::DumpCommand(Api(), json, stdout) : 2;
  if (name == "convert") {
    return exactly(3, "a VALUE, a FROM unit and a TO unit") ? lexotool::ConvertCommand(Api(), args, stdout, stderr) : 2;
  }
  if (name == "check") return exactly(1, "one PACK") ? lexotool::CheckPack(args[0], stdout, stderr) : 2;
  if (name == "strings") return exactly(1, "one PACK") ? lexotool::ListStrings(args[0], stdout, stderr) : 2;
  if (name == "diff") return exactly(2, "two packs") ? lexotool::DiffPacks(args[0], args[1], stdout, stderr) : 2;
  if (name == "po") return PoCommand(args);
  return UsageError("unknown subcommand '" + first + "'.");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  lexotool::UseUtf8Console();
  int status = 0;
  if (lexotool::RunWithPack(args, &status)) return status;
  status = Run(args);
  // Output that could not be written is a failure, not a success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    if (status == 0) status = 1;
  }
  return status;
}
