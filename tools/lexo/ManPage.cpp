// Writes the manual page (lexo.1) and the bash completion of the lexo
// program from its command-line description (Cli.h), so that both say what
// --help says:
//   lexo_docs man OUT.1 | completion OUT

#include <cstdio>
#include <string>
#include <vector>

#include "Cli.h"
#include "lexo/Version.h"

namespace {

using lexotool::SubcommandText;

// Text for roff: backslashes and leading dots or quotes made harmless.
std::string Roff(const std::string& text) {
  // lineStart begins true because a text may be printed at the start of a line, where roff takes a
  // dot or a single quote for a request. The zero-width \& before it prevents that: ".rc" becomes
  // "\&.rc", while "a.rc" stays as it is.
  std::string out;
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      // A bare "-" may be set as a typographic hyphen; "\-" keeps option names such as --pack
      // searchable and fit for copying.
      out += "\\-";
    } else {
      out += c;
    }
    lineStart = c == '\n';
  }
  return out;
}

// The options of an app as "--name, -n" with their descriptions.
std::vector<std::pair<std::string, std::string>> OptionsOf(const CLI::App& app) {
  // Long names come before short ones, so an option with the names "output" and "o" gives
  // "--output, -o". The strings are not escaped yet: callers pass them through Roff.
  std::vector<std::pair<std::string, std::string>> out;
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_positional()) continue;
    std::string names;
    for (const std::string& name : option->get_lnames()) names += (names.empty() ? "--" : ", --") + name;
    for (const std::string& name : option->get_snames()) names += (names.empty() ? "-" : ", -") + name;
    // A flag takes no value and has type size 0, so no type name is put after it.
    if (!option->get_type_name().empty() && option->get_type_size() != 0) names += " " + option->get_type_name();
    out.emplace_back(names, option->get_description());
  }
  return out;
}

// Every option word of an app (and its subcommands), for completion.
std::string OptionWords(const CLI::App& app) {
  // Reads the options of this app alone, so WriteCompletion calls it again for each nested
  // command. A purely positional argument has no long or short name and adds nothing.
  std::string out;
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) out += (out.empty() ? "--" : " --") + name;
    for (const std::string& name : option->get_snames()) out += (out.empty() ? "-" : " -") + name;
  }
  return out;
}

int WriteManPage(std::FILE* out) {
  // MakeCli gets the address of invocation, which is declared first so that it outlives the app.
  // No command line is parsed: the app is built just to be described.
  lexotool::Invocation invocation;
  const std::unique_ptr<CLI::App> app = lexotool::MakeCli(&invocation);
  std::fprintf(out, ".TH LEXO 1 \"\" \"lexo %s\" \"User Commands\"\n", LEXO_VERSION);
  std::fprintf(out, ".SH NAME\nlexo \\- %s\n", Roff(lexotool::kProgramSummary).c_str());
  std::fprintf(out,
               ".SH SYNOPSIS\n.B lexo\n[\\fB\\-\\-pack\\fR \\fIPACK.dll\\fR | \\fB\\-\\-lang\\fR \\fITAG\\fR] "
               "[\\fISUBCOMMAND\\fR [\\fIARGUMENTS\\fR]]\n");
  // No newline follows the text here, so the description must end with its own, or the next .SH
  // would not start a line. The same holds for the details before .fi and for the environment
  // text.
  std::fprintf(out, ".SH DESCRIPTION\n%s", Roff(lexotool::kProgramDescription).c_str());
  std::fprintf(out, ".SH OPTIONS\n");
  for (const auto& [names, description] : OptionsOf(*app)) {
    std::fprintf(out, ".TP\n.B %s\n%s\n", Roff(names).c_str(), Roff(description).c_str());
  }
  std::fprintf(out, ".SH SUBCOMMANDS\n");
  for (const SubcommandText& text : lexotool::SubcommandTexts()) {
    // .RS indents what belongs to the subcommand until the .RE at the end of the loop; .nf and .fi
    // keep the line breaks of the details.
    std::fprintf(out, ".TP\n.B %s %s\n%s.\n.RS\n.nf\n%s.fi\n", text.name, Roff(text.arguments).c_str(),
                 Roff(text.summary).c_str(), Roff(text.details).c_str());
    // get_subcommand throws for an unknown name, so each entry of SubcommandTexts needs a
    // subcommand of the same name in MakeCli.
    const CLI::App* sub = app->get_subcommand(text.name);
    // The options of signalk also come from a table of their own, which WriteCompletion reads as
    // well.
    if (std::string(text.name) == "signalk") {
      for (const auto& [names, description] : lexotool::SignalKOptions()) {
        std::fprintf(out, ".TP\n.B %s\n%s\n", Roff(names).c_str(), Roff(description).c_str());
      }
    }
    for (const auto& [names, description] : OptionsOf(*sub)) {
      if (names.find("help") != std::string::npos) continue;
      std::fprintf(out, ".TP\n.B %s\n%s\n", Roff(names).c_str(), Roff(description).c_str());
    }
    // The filter that accepts everything is needed: without one, CLI11 returns only the
    // subcommands that were parsed, and here none were.
    for (const CLI::App* nested : sub->get_subcommands([](const CLI::App*) { return true; })) {
      for (const auto& [names, description] : OptionsOf(*nested)) {
        if (names.find("help") != std::string::npos) continue;
        std::fprintf(out, ".TP\n.B po %s %s\n%s\n", nested->get_name().c_str(), Roff(names).c_str(),
                     Roff(description).c_str());
      }
    }
    std::fprintf(out, ".RE\n");
  }
  std::fprintf(out, ".SH EXIT STATUS\n%s\n", Roff(lexotool::kExitStatus).c_str());
  std::fprintf(out, ".SH ENVIRONMENT\n%s", Roff(lexotool::kEnvironment).c_str());
  std::fprintf(out, ".SH FILES\n<prefix>/share/lexo/lang/<tag>/ResourceDLL.dll: the installed language packs.\n");
  return 0;
}

int WriteCompletion(std::FILE* out) {
  lexotool::Invocation invocation;
  const std::unique_ptr<CLI::App> app = lexotool::MakeCli(&invocation);
  std::string subcommands;
  for (const SubcommandText& text : lexotool::SubcommandTexts())
    subcommands += (subcommands.empty() ? "" : " ") + std::string(text.name);
  // The script finds the subcommand by walking the words before the cursor, skipping options and
  // the values of --pack and --lang: "lexo --pack x.dll po export" gives sub="po export". The
  // whole text is a printf format, so a literal percent sign added to it must be doubled.
  std::fprintf(out,
               "# bash completion for lexo, made from its command-line description.\n"
               "_lexo() {\n"
               "  local cur prev sub i\n"
               "  cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
               "  prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
               "  case \"$prev\" in\n"
               "    --pack|-o|--output) COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"
               "    --lang) COMPREPLY=($(compgen -W \"$(lexo packs 2>/dev/null | awk 'NR>1{print $1}')\" -- "
               "\"$cur\")); return ;;\n"
               "  esac\n"
               "  sub=\"\"\n"
               "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "    case \"${COMP_WORDS[i]}\" in\n"
               "      --pack|--lang) ((i++)) ;;\n"
               "      -*) ;;\n"
               "      *) if [ -z \"$sub\" ]; then sub=\"${COMP_WORDS[i]}\"; elif [ \"$sub\" = po ]; then sub=\"po "
               "${COMP_WORDS[i]}\"; fi ;;\n"
               "    esac\n"
               "  done\n"
               "  case \"$sub\" in\n"
               "    \"\") COMPREPLY=($(compgen -W \"%s %s\" -- \"$cur\")) ;;\n",
               subcommands.c_str(), OptionWords(*app).c_str());
  for (const SubcommandText& text : lexotool::SubcommandTexts()) {
    const CLI::App* sub = app->get_subcommand(text.name);
    const std::string name = text.name;
    if (name == "po") {
      // After "po" alone the nested names are offered; this list is written out by hand and must
      // match the nested commands. The loop below then adds a quoted two-word case for each.
      std::fprintf(out, "    po) COMPREPLY=($(compgen -W \"template export import\" -- \"$cur\")) ;;\n");
      for (const CLI::App* nested : sub->get_subcommands([](const CLI::App*) { return true; })) {
        std::fprintf(out, "    \"po %s\") COMPREPLY=($(compgen -W \"%s\" -- \"$cur\"; compgen -f -- \"$cur\")) ;;\n",
                     nested->get_name().c_str(), OptionWords(*nested).c_str());
      }
      continue;
    }
    const bool files = name == "check" || name == "strings" || name == "diff";
    std::string words = OptionWords(*sub);
    if (name == "signalk") {
      for (const auto& option : lexotool::SignalKOptions()) words += std::string(" ") + option.first;
      words += " --help";
    }
    // File names are appended to the matching options with +=, so these three commands offer both.
    std::fprintf(out, "    %s) COMPREPLY=($(compgen -W \"%s\" -- \"$cur\"))%s ;;\n", text.name, words.c_str(),
                 files ? "; COMPREPLY+=($(compgen -f -- \"$cur\"))" : "");
  }
  std::fprintf(out, "  esac\n}\ncomplete -F _lexo lexo\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "man" && std::string(argv[1]) != "completion")) {
    std::fprintf(stderr, "usage: %s man|completion OUT\n", argv[0]);
    return 2;
  }
  // Opening for writing empties an existing file, so the arguments are checked first.
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  const int status = std::string(argv[1]) == "man" ? WriteManPage(out) : WriteCompletion(out);
  // Output is buffered, so a failed write, as on a full disk, may show only when fclose flushes
  // it; the build step then gets 1.
  return std::fclose(out) == 0 ? status : 1;
}
