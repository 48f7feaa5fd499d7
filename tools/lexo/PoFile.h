// The reader and writer of PO files: gettext's catalog format as its tools write it
// (msgctxt, msgid, msgstr, strings continued on the following lines,
// comments and flags, obsolete entries), strictly, each refusal with its
// line.

#ifndef LEXO_TOOLS_PO_FILE_H_
#define LEXO_TOOLS_PO_FILE_H_

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace lexotool {

// One entry of a PO file as the reader gives it.
struct PoEntry {
  size_t line = 0;                    // of its msgctxt, else its msgid
  std::vector<std::string> comments;  // translator comments ("# ..."), without "# "
  std::set<std::string> flags;        // "fuzzy", "qt-format", ...
  bool hasContext = false;
  std::string context;
  std::string id;
  std::string str;
  bool plural = false;
};

// Reads a PO file: its entries in order (obsolete ones left out), the header
// first when it has one. False with *line and *message when it is not a PO
// file (a syntax error, bytes that are not UTF-8).
bool ParsePo(const std::string& bytes, std::vector<PoEntry>* entries, size_t* line, std::string* message);

// keyword "text", or keyword "" and one line per line of a text of several
// lines, as gettext's tools write them; each line ends with a newline.
std::string PoField(const char* keyword, const std::string& text);

}  // namespace lexotool

#endif  // LEXO_TOOLS_PO_FILE_H_
