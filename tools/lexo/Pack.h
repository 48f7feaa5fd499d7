// A pack named on the command line, read by the pack tools: either its
// source (a name ending in .rc, read as RcSource.h says) or a built module
// (read with the library's own reader). Texts are UTF-8 either way.

#ifndef LEXO_TOOLS_PACK_H_
#define LEXO_TOOLS_PACK_H_

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RcSource.h"

namespace lexotool {

struct PackTexts {
  std::string path;
  bool isSource = false;
  // Every string: of a module, each that reads non-empty (the format stores
  // an empty string like a missing one); of a source, each it defines.
  std::map<unsigned, std::string> texts;
  // The language of the strings, when known: a source's LANGUAGE, a
  // module's one language.
  bool hasLanguage = false;
  uint16_t language = 0;
  // A source's own: lines, leading comment, problems.
  RcSource source;
  // A module's own: what the reader met in its resources, each fault with
  // its reason and place (the strings concerned read as empty).
  std::vector<std::string> faults;
  // Why it could not be read, after ReadPack failed ("it is not a readable
  // resource module: ...").
  std::string problem;
};

// Whether path names a pack source (it ends in .rc, in any letter case).
bool IsPackSource(const std::string& path);

// Reads the pack at path into *pack. When it cannot be read, or it is a
// source with problems and lenient is false, says why on err (one line per
// problem, "lexo: PATH:LINE: ...", unless err is null) and returns false,
// with the reason in pack->problem.
bool ReadPack(const std::string& path, bool lenient, PackTexts* pack, std::FILE* err);

// Says each problem of a source on err, "lexo: PATH:LINE: ...".
void ReportProblems(const PackTexts& pack, std::FILE* err);

// Reads a whole regular file of at most 16 MiB (larger than any pack source
// or PO file) into *bytes; otherwise *reason says why not ("there is no such
// file", "it is not a regular file", ...).
bool ReadTextFile(const std::string& path, std::string* bytes, std::string* reason);

// "PATH:LINE: message", for a problem of a source file.
std::string AtLine(const std::string& path, size_t line, const std::string& message);

}  // namespace lexotool

#endif  // LEXO_TOOLS_PACK_H_
