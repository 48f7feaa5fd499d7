/*
 * Turns the words of a command line into an Invocation and prints the help and usage errors, with
 * a single table of subcommand texts behind both. ParseCommandLine has MakeCli build a CLI11
 * parser bound to the Invocation; parsing fills the fields through bound options, and callbacks
 * then record which subcommand was named. Words the parser does not know are kept instead of
 * making it throw, and Misuse afterwards words them as errors in the program's own style. Nothing
 * is executed here: the caller gets a filled Invocation, or false once the error has been printed.
 */
#include "Cli.h"

#include <algorithm>

namespace lexotool {
namespace {

// The order here is the order of the subcommand list in the help. A subcommand without operands
// has "" for its arguments, not a null pointer, because the printing functions read the first
// character. Details end with a newline, since PrintSubcommandHelp adds none. The names "signalk",
// "po", "dump" and "check" are also compared as text in MakeCli, and the first two in Misuse, so
// renaming one means changing it there too.
const std::vector<SubcommandText> kTexts = {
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
     "gives them. Refused (exit code 2) when no pack was read, whose names would be empty.\n"},
    {"convert", "VALUE FROM TO", "a value converted from one unit into another",
     "Converts VALUE (a decimal number; inf and nan too) from unit FROM into unit TO and\n"
     "prints the result to 15 significant digits with the short name of TO. A unit is\n"
     "given as 'lexo units' takes it: by number or by any of its names. Units convert into\n"
     "each other when they have the same base unit (the SI unit, as Signal K spells it),\n"
     "and the gradient's percent and degrees through the slope's tangent. Exits with 1\n"
     "when the units do not convert into each other, 2 when VALUE is not a number or a\n"
     "unit is unknown.\n"},
    {"signalk", "[--json | --base-deltas | ...]", "data kinds as Signal K paths, for a Signal K server",
     "The data kinds that have a Signal K path, as a table, as JSON or as a Signal K server's\n"
     "base deltas; 'lexo signalk --help' gives the options. Outputs made of the pack's names\n"
     "are refused (exit code 2) when no pack was read.\n"},
    {"check", "[--verbose] [--in-progress] [--placeholders] PACK", "validate a language pack without installing it",
     "Reads PACK (a built ResourceDLL.dll, or a pack source ending in .rc) directly and\n"
     "opens with a summary: the texts it holds, then a count per kind of finding, errors\n"
     "first. Errors: a text that is blank, longer than the library keeps, or whose\n"
     "placeholders (%1, %2) differ from the English text's; names of one dictionary that\n"
     "collide (ambiguous reverse lookups); labels of different codes that are equal;\n"
     "label pieces whose placeholder no later piece fills; of a source, a line that is not\n"
     "UTF-8 and an identifier defined twice. Warnings: characters outside Windows-1252\n"
     "(which a Windows host shows as \"?\" or a look-alike); short names, and parts of\n"
     "short labels, over 12 characters, more than instrument displays show. Untranslated\n"
     "(missing or empty) texts are one count, their identifiers listed with --verbose;\n"
     "findings that follow only from untranslated pieces are not reported. Then each\n"
     "finding once, with its identifiers and every entry that reads them. Identifiers the\n"
     "library does not read are notes.\n"
     "A pack in progress (a file IN-PROGRESS beside it, or --in-progress) is checked only\n"
     "in what it translates: its untranslated texts are not a finding. --placeholders\n"
     "checks the placeholders alone (the build does, for every pack under lang/).\n"
     "Exits with 0 when the pack is clean (notes aside), 1 with findings or when PACK\n"
     "cannot be read.\n"},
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
    {"po", "template|export PACK|import [--fill-english] [-o FILE.rc] FILE.po", "PO files for translators",
     "  lexo po template > lexo.pot         every identifier the library reads, msgstr empty\n"
     "  lexo po export PACK > xx.po         the same with the texts of PACK as translations\n"
     "  lexo po import xx.po -o lang/xx/ResourceDLL.rc   the pack source of a translation\n"
     "One entry per identifier, in the order the library reads them: msgctxt is the\n"
     "identifier, msgid the English text, msgstr the translation. Extracted comments (#.)\n"
     "say what the text names, from the library's tables and the English source's\n"
     "'// Translators:' comments; pieces with %1 or %2 carry the flag qt-format, for\n"
     "msgfmt --check-format. The import writes a UTF-8 source (#pragma code_page(65001))\n"
     "with the LANGUAGE of the header's Language, to standard output or to FILE.rc\n"
     "(--output, creating its folder); it leaves out fuzzy and untranslated entries,\n"
     "counting them on standard error, or with --fill-english writes their English text,\n"
     "each marked by a comment. It refuses the file (exit code 1, nothing written) when an\n"
     "entry's msgctxt is not an identifier the library reads, or its placeholders (%1, %2)\n"
     "differ from the English text's, naming its line. An export refuses (exit code 2) a\n"
     "PACK that cannot be read. PO-Revision-Date of an export is SOURCE_DATE_EPOCH where set.\n"},
    {"packs", "", "the language packs this program finds, and whether each is clean",
     "Every pack in the folders where packs are installed (<prefix>/share/lexo/lang/<tag>/)\n"
     "or built (<build>/lang/<tag>/), as this program finds them from its own folder: the\n"
     "language tag, for 'lexo --lang TAG'; the module's LANGUAGE; its path; how many of the\n"
     "identifiers the library reads it holds; and whether 'lexo check' finds it clean (or in\n"
     "progress). Exits with 1 when there is none.\n"},
};

}  // namespace

const char kProgramSummary[] = "show the Lexo naming dictionary and check its language packs";
// Ends with a newline, and PrintHelp adds another, which makes the blank line before the list of
// subcommands.
const char kProgramDescription[] =
    "Shows the Lexo naming dictionary as a host gets it, through the library and the\n"
    "language pack (ResourceDLL.dll) next to this program, or in the folder LEXO_PACK_DIR\n"
    "names; checks language packs. --pack PACK.dll: the dictionary with that pack, as a\n"
    "host sees it; --lang TAG: with the pack of that language that 'lexo packs' lists.\n"
    "A file that is not a readable pack, or a language without one, is refused (exit\n"
    "code 2) before anything else. Without a subcommand: a short overview.\n";
// Has no newline of its own: it completes the "Exit codes:" line that PrintSubcommandList writes.
const char kExitStatus[] = "0 success, 1 nothing found or findings, 2 usage error or no usable pack.";
const char kEnvironment[] =
    "LEXO_PACK_DIR: the folder whose ResourceDLL.dll the library reads instead of the one\n"
    "next to this program. SOURCE_DATE_EPOCH: the PO-Revision-Date of 'lexo po export'.\n";

// The reference stays valid for the life of the program. The table is filled by dynamic
// initialization, so a static initializer in another source cannot count on finding it filled.
const std::vector<SubcommandText>& SubcommandTexts() { return kTexts; }

// Descriptions only: MakeCli does not register these options, so adding one here does not make the
// program accept it. The words after signalk are passed on as they are in Invocation::extra.
const std::vector<std::pair<const char*, const char*>>& SignalKOptions() {
  // Built on the first call and kept, so the returned reference does not dangle and does not
  // depend on the order in which sources are initialized.
  static const std::vector<std::pair<const char*, const char*>> options = {
      {"--json", "one JSON document of the paths"},
      {"--base-deltas", "a Signal K server's base deltas, in the pack's language"},
      {"--merge-base-deltas", "those deltas merged into a server's baseDeltas.json"},
  };
  return options;
}

// The match is exact and case-sensitive, so "Check" or an empty name gives nullptr. The pointer
// leads into the table itself and is not the caller's to free.
const SubcommandText* FindSubcommandText(const std::string& name) {
  for (const SubcommandText& text : kTexts) {
    if (name == text.name) return &text;
  }
  return nullptr;
}

// The parser keeps pointers into *inv, both in its options and in its callbacks, so *inv has to
// outlive the returned app. Parsing writes the fields of what was given and does not reset the
// others, so each parse should start from a fresh Invocation.
std::unique_ptr<CLI::App> MakeCli(Invocation* inv) {
  auto app = std::make_unique<CLI::App>(kProgramSummary, "lexo");
  // The empty group hides the flag from CLI11's own listing. Subcommands inherit the help flag
  // when they are added, which is why signalk has to remove it below.
  app->set_help_flag("-h,--help", "this help")->group("");
  // Without this CLI11 would throw on an unknown word with its own message; with it the word stays
  // in remaining(), where Misuse finds it.
  app->allow_extras();
  app->add_option("--pack", inv->pack, "the dictionary with the pack PACK.dll, as a host sees it")
      ->type_name("PACK.dll");
  app->add_option("--lang", inv->lang, "the dictionary with the pack of language TAG (see 'lexo packs')")
      ->type_name("TAG");
  app->add_flag("--version", inv->version, "the version of lexo");
  // Gives a subcommand its operand list, help flag and callback. The vector behind the positional
  // takes any number of operands, so their count is not checked by the parser. The callback
  // outlives this function and therefore captures inv and sub by value, while the helper itself
  // can capture by reference.
  const auto operands = [&](CLI::App* sub, const char* name) {
    sub->add_option(name, inv->args, "")->type_name("");
    sub->allow_extras();
    sub->set_help_flag("-h,--help", "its help");
    sub->callback([inv, sub] { inv->subcommand = sub->get_name(); });
  };
  for (const SubcommandText& text : kTexts) {
    CLI::App* sub = app->add_subcommand(text.name, text.summary);
    sub->footer(text.details);
    // A std::string, so that the comparisons below compare characters and not the addresses of two
    // literals.
    const std::string name = text.name;
    if (name == "signalk") {
      // Its options are its own (SignalK.h): every word after it goes there.
      sub->set_help_flag();
      // With the inherited help flag gone, "lexo signalk --help" is not taken as a request for
      // help here: "--help" ends up in inv->extra like its other words, and inv->help stays false.
      sub->prefix_command();
      sub->callback([inv, sub] {
        inv->subcommand = "signalk";
        inv->extra = sub->remaining();
      });
      // Skips operands(), which would put the help flag back and replace the callback that fills
      // inv->extra.
      continue;
    }
    // The commands of po are subcommands one level down. The callback of po itself covers "lexo
    // po" without a command: it leaves poCommand empty, which Misuse reports.
    if (name == "po") {
      sub->set_help_flag("-h,--help", "its help");
      sub->allow_extras();
      sub->callback([inv] { inv->subcommand = "po"; });
      for (const char* command : {"template", "export", "import"}) {
        CLI::App* po = sub->add_subcommand(command, std::string("po ") + command);
        operands(po, "OPERANDS");
        // Replaces the callback that operands() has just set. That one would store "export" as the
        // subcommand, where the Invocation is meant to hold "po" with "export" in poCommand.
        po->callback([inv, po] {
          inv->subcommand = "po";
          inv->poCommand = po->get_name();
        });
        // The loop variable is a const char*, so one side is made a std::string to compare the
        // text and not the pointers.
        if (command == std::string("import")) {
          po->add_flag("--fill-english", inv->fillEnglish, "the English text for untranslated entries, marked");
          po->add_option("-o,--output", inv->output, "write the pack source to FILE.rc, creating its folder")
              ->type_name("FILE.rc");
        }
      }
      continue;
    }
    operands(sub, "OPERANDS");
    if (name == "dump") sub->add_flag("--json", inv->json, "one JSON document");
    if (name == "check") {
      sub->add_flag("-v,--verbose", inv->verbose, "list the untranslated identifiers too");
      sub->add_flag("--in-progress", inv->inProgress, "check only what the pack translates");
      sub->add_flag("--placeholders", inv->placeholders, "check only the placeholders against English");
    }
  }
  return app;
}

// Returns the exit code so that a command can print and leave in one statement. With "check" as
// the subcommand the second line reads "Run 'lexo check --help' for its usage."; with none it
// points at the general help.
int UsageError(std::FILE* err, const std::string& message, const std::string& subcommand) {
  if (subcommand.empty()) {
    std::fprintf(err, "lexo: %s\nRun 'lexo --help' for the subcommands.\n", message.c_str());
  } else {
    std::fprintf(err, "lexo: %s\nRun 'lexo %s --help' for its usage.\n", message.c_str(), subcommand.c_str());
  }
  return 2;
}

namespace {

// The first word that a parsed (sub)command left over: an unknown option, or
// an operand where it takes none.
std::string LeftOver(const CLI::App& app) {
  // remaining() without an argument looks at this level alone and not at nested subcommands, so
  // the caller has to pass the level whose words it wants.
  const std::vector<std::string> rest = app.remaining();
  return rest.empty() ? std::string() : rest.front();
}

// A lone "-" has size 1 and counts as an operand; "-x" and "--json" count as options.
bool IsOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// The usage error of a command line that parsed, or "" for none.
std::string Misuse(const CLI::App& app, const Invocation& inv, std::string* where) {
  *where = inv.subcommand;
  // The callbacks have set inv.subcommand by now, so an empty one means that no subcommand was
  // recognized. A leftover word is then the mistake: "lexo --frob" gives "unknown option
  // '--frob'." and "lexo frob" gives "unknown subcommand 'frob'.", while plain "lexo" is valid and
  // asks for the overview.
  if (inv.subcommand.empty()) {
    const std::string word = LeftOver(app);
    if (word.empty()) return "";
    return IsOption(word) ? "unknown option '" + word + "'." : "unknown subcommand '" + word + "'.";
  }
  // What signalk leaves over is its own command line, already copied to inv->extra, so it must not
  // be reported as unknown.
  if (inv.subcommand == "signalk") return "";
  // get_subcommand throws for a name it does not have; this name was set by a callback of the same
  // parser, so it exists.
  const CLI::App* sub = app.get_subcommand(inv.subcommand);
  if (inv.subcommand == "po") {
    if (inv.poCommand.empty()) {
      const std::string word = LeftOver(*sub);
      return word.empty() ? "'po' takes template, export PACK or import FILE.po."
                          : "'po' has no command '" + word + "' (template, export, import).";
    }
    // Leftover words are stored at the level where they were met, so those after "po export" are
    // in export and not in po.
    sub = sub->get_subcommand(inv.poCommand);
  }
  // The operand list has already taken the plain words, so what remains is worded as an option
  // without asking IsOption. For the commands of po the message names po: "unknown option '--x'
  // for 'po'."
  const std::string word = LeftOver(*sub);
  if (!word.empty()) return "unknown option '" + word + "' for '" + inv.subcommand + "'.";
  return "";
}

}  // namespace

// Rewrites the help forms, parses, then applies the checks that the parser does not make. When it
// returns false the message is already on err, so the caller has only the exit code left to give.
bool ParseCommandLine(const std::vector<std::string>& args, Invocation* inv, std::FILE* err) {
  // "help" and "help SUBCOMMAND" are the help options.
  std::vector<std::string> words = args;
  if (!words.empty() && words[0] == "help") {
    words.erase(words.begin());
    // Checked before the rewriting: "lexo help frob" would otherwise become "frob --help", and the
    // unknown name would be answered with the general help.
    if (!words.empty() && FindSubcommandText(words[0]) == nullptr) {
      UsageError(err, "unknown subcommand '" + words[0] + "'.");
      return false;
    }
    // Keeps at most the subcommand, so "help check x y" becomes "check --help" and plain "help"
    // becomes "--help".
    words.resize(std::min<size_t>(words.size(), 1));
    words.push_back("--help");
  }
  const std::unique_ptr<CLI::App> app = MakeCli(inv);
  // CLI11 takes its vector from the back, so this overload of parse() expects the words in reverse
  // order.
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  try {
    app->parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so its handler has to come first or a request for help
    // would be reported as a usage error.
    inv->help = true;
    // Help is thrown before the subcommand callbacks run, so the name is taken from the parser's
    // list of those it met. For "lexo po export --help" that list holds "po" at this level, and
    // poCommand stays empty. packGiven and langGiven also keep their defaults on this path.
    for (const CLI::App* sub : app->get_subcommands()) inv->subcommand = sub->get_name();
    return true;
  } catch (const CLI::ParseError& error) {
    std::string where;
    // The callbacks have not run here either; the name decides which help the message points at.
    for (const CLI::App* sub : app->get_subcommands()) where = sub->get_name();
    std::string message = error.what();
    // CLI11's wording for an option without its value is replaced by one that says what the option
    // takes. The option is recognized by its name within the message; other messages are kept and
    // get a final full stop if they lack one.
    if (message.find("--pack") != std::string::npos)
      message = "'--pack' takes one PACK.dll.";
    else if (message.find("--lang") != std::string::npos)
      message = "'--lang' takes one language TAG.";
    else if (message.find("--output") != std::string::npos)
      message = "'--output' takes one FILE.rc.";
    else
      message += message.empty() || message.back() == '.' ? "" : ".";
    UsageError(err, message, where);
    return false;
  }
  std::string where;
  // Has to follow a successful parse, because it relies on the fields the callbacks set and on the
  // words the parser left over.
  const std::string misuse = Misuse(*app, *inv, &where);
  if (!misuse.empty()) {
    UsageError(err, misuse, where);
    return false;
  }
  // Counts the option instead of testing the string, so that --pack with an empty value still
  // counts as given.
  inv->packGiven = app->count("--pack") > 0;
  inv->langGiven = app->count("--lang") > 0;
  // The two exclude each other in either order. Both belong to the program and not to a
  // subcommand, so the message points at the general help.
  if (inv->packGiven && inv->langGiven) {
    UsageError(err, "give --pack or --lang, not both.");
    return false;
  }
  return true;
}

void PrintSubcommandList(std::FILE* out) {
  std::fprintf(out, "Subcommands:\n");
  // Adds the space only where arguments follow, so "north" is measured and printed without a
  // trailing blank.
  const auto usage = [](const SubcommandText& s) {
    return std::string(s.name) + (*s.arguments != '\0' ? " " : "") + s.arguments;
  };
  int width = 0;
  // A first pass over the table finds the widest usage, so that the summaries line up. The width
  // is an int because printf's "*" takes one.
  for (const SubcommandText& s : kTexts) width = std::max(width, static_cast<int>(usage(s).size()));
  // The cap keeps one long usage from pushing the summaries far to the right. The usage of check
  // is longer than 36 characters, so the column is 36 wide and the summaries start after 2 + 36 +
  // 2 = 40 characters.
  width = std::min(width, 36);
  for (const SubcommandText& s : kTexts) {
    const std::string line = usage(s);
    if (static_cast<int>(line.size()) > width) {
      // A usage wider than the column gets a line to itself. Padding an empty string to the same
      // width puts its summary on the next line, under the others.
      std::fprintf(out, "  %s\n  %-*s  %s\n", line.c_str(), width, "", s.summary);
    } else {
      std::fprintf(out, "  %-*s  %s\n", width, line.c_str(), s.summary);
    }
  }
  std::fprintf(out,
               "\nRun 'lexo SUBCOMMAND --help' for details, 'lexo --version' for the version.\n"
               "Exit codes: %s\n",
               kExitStatus);
}

void PrintHelp(std::FILE* out) {
  std::fprintf(out, "Usage: lexo [--pack PACK.dll | --lang TAG] [SUBCOMMAND [ARGUMENTS]]\n%s\n", kProgramDescription);
  PrintSubcommandList(out);
}

// The texts are passed as arguments and not as the format, which matters because some details
// contain "%1" and "%2", which printf would otherwise try to interpret.
void PrintSubcommandHelp(const SubcommandText& s, std::FILE* out) {
  std::fprintf(out, "Usage: lexo %s%s%s\n%s\n%s", s.name, *s.arguments != '\0' ? " " : "", s.arguments, s.summary,
               s.details);
}

}  // namespace lexotool
