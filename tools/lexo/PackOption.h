// lexo --pack PACK.dll, lexo --lang TAG: the dictionary as a host gets it with that pack. The
// library reads its pack when it is loaded, which for this program is before
// main; so the program runs itself again, with LEXO_PACK_DIR naming a folder
// where the pack is ResourceDLL.dll: its own folder when it is so named,
// else a temporary folder holding a copy.

#ifndef LEXO_TOOLS_PACK_OPTION_H_
#define LEXO_TOOLS_PACK_OPTION_H_

#include <string>
#include <vector>

namespace lexotool {

struct PackRun {
  std::string pack;               // the pack's path (UTF-8 on Windows)
  bool typed = true;              // pack is the option's value as typed
  std::string shownAs;            // the path the overview names
  std::vector<std::string> args;  // the program's arguments
  size_t optionIndex = 0;         // where the option is among them
  size_t optionWords = 2;         // "--pack PATH", or 1 for "--pack=PATH"
};

// Runs the program again with the arguments but the option, and the pack;
// returns its exit code.
int RunWithPack(const PackRun& run);

// The pack that the overview names in a program run again with one, or "".
std::string PackShownAs();

}  // namespace lexotool

#endif  // LEXO_TOOLS_PACK_OPTION_H_
