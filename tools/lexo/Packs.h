// The language packs this program can find, by language tag: installed in
// <prefix>/share/lexo/lang/<tag>/ResourceDLL.dll, or built in
// <build>/lang/<tag>/ResourceDLL.dll, found from the program's own folder
// the same way in both.

#ifndef LEXO_TOOLS_PACKS_H_
#define LEXO_TOOLS_PACKS_H_

#include <cstdio>
#include <string>
#include <vector>

namespace lexotool {

struct FoundPack {
  std::string tag;   // the folder's name: "fr", "pt_BR"
  std::string path;  // of its ResourceDLL.dll
};

// Every pack found, by tag (the first root that has a tag wins).
std::vector<FoundPack> FindPacks();

// ResourceDLL.dll in this program's folder (its links resolved).
std::string ProgramPackPath();

// The folders searched, in order.
std::vector<std::string> PackRoots();

// Why the file at path is not a pack the library can read ("it is not a
// readable resource module: ...", "it holds none of the 594 texts the
// library reads"), or "" when it is.
std::string PackProblem(const std::string& path);

// lexo packs: the table of the packs found. Returns 0, or 1 when there is
// none.
int PacksCommand(std::FILE* out, std::FILE* err);

}  // namespace lexotool

#endif  // LEXO_TOOLS_PACKS_H_
