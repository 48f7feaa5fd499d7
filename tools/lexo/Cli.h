// The command line of the lexo program, described once: the subcommands
// with their arguments, options and help texts. The help output, the
// manual page and the shell completion are all made from this description.

#ifndef LEXO_TOOLS_CLI_H_
#define LEXO_TOOLS_CLI_H_

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace lexotool {

// What a command line asks for.
struct Invocation {
  std::string pack;        // --pack PACK.dll
  std::string lang;        // --lang TAG
  bool packGiven = false;  // --pack given, even with an empty PACK.dll
  bool langGiven = false;  // --lang given, even with an empty TAG
  bool version = false;
  bool help = false;               // --help, -h or help: print help (of subcommand, when set)
  std::string subcommand;          // "" for the overview; "po" for its commands
  std::string poCommand;           // template, export, import
  std::vector<std::string> args;   // the operands
  std::vector<std::string> extra;  // signalk: everything after it
  bool json = false;               // dump --json
  bool verbose = false;            // check --verbose
  bool inProgress = false;         // check --in-progress
  bool placeholders = false;       // check --placeholders
  bool fillEnglish = false;        // po import --fill-english
  std::string output;              // po import --output FILE
};

// One subcommand's help: its operands as the usage line shows them, a line
// of what it does, and details.
struct SubcommandText {
  const char* name;
  const char* arguments;
  const char* summary;
  const char* details;
};

const std::vector<SubcommandText>& SubcommandTexts();
const SubcommandText* FindSubcommandText(const std::string& name);
// The options of signalk, which parses its own (SignalK.h), for the manual
// and the completion.
const std::vector<std::pair<const char*, const char*>>& SignalKOptions();

// The program's description and its options, for the help and the manual.
extern const char kProgramSummary[];
extern const char kProgramDescription[];
extern const char kExitStatus[];
extern const char kEnvironment[];

// The command-line parser bound to *invocation.
std::unique_ptr<CLI::App> MakeCli(Invocation* invocation);

// Parses args (without the program's name) into *invocation. False after
// saying a usage error on err ("lexo: ...", and where to find help).
bool ParseCommandLine(const std::vector<std::string>& args, Invocation* invocation, std::FILE* err);

// The help texts.
void PrintHelp(std::FILE* out);
void PrintSubcommandList(std::FILE* out);
void PrintSubcommandHelp(const SubcommandText& text, std::FILE* out);

// A usage error, pointing at the subcommand's own help when there is one;
// returns 2.
int UsageError(std::FILE* err, const std::string& message, const std::string& subcommand = std::string());

}  // namespace lexotool

#endif  // LEXO_TOOLS_CLI_H_
