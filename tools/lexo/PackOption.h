// lexo --pack PACK.dll: the dictionary as a host gets it with that pack. The
// library reads its pack when it is loaded, which for this program is before
// main; so the program runs itself again, with LEXO_PACK_DIR naming a folder
// where the pack is ResourceDLL.dll: its own folder when it is so named,
// else a temporary folder holding a copy.

#ifndef LEXO_TOOLS_PACK_OPTION_H_
#define LEXO_TOOLS_PACK_OPTION_H_

#include <string>
#include <vector>

namespace lexotool {

// When the arguments start with "--pack PACK.dll", runs the program again with
// the rest of them and that pack, sets *status to its exit code, and returns
// true; false for other arguments.
bool RunWithPack(const std::vector<std::string>& args, int* status);

}  // namespace lexotool

#endif  // LEXO_TOOLS_PACK_OPTION_H_
