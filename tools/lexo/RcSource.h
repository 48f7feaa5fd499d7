// Pack sources (lang/<language>/ResourceDLL.rc) read and written without a
// resource compiler. The reader takes the subset of the resource script
// language that packs use, and refuses whatever else the build's resource
// compiler (windres after the C preprocessor) would read differently or only
// with a warning, so that the texts it reads are the texts of the pack the
// build makes from the same file:
//
//   #pragma code_page(65001)                 the only directive
//   LANGUAGE 0x0C, 0x01                      before or inside a STRINGTABLE
//   STRINGTABLE BEGIN ... END                or { ... }
//   10003 "SOG"                              or 10003, "SOG"; decimal or 0x hex
//   "a ""quoted"" word" "joined"            "" is a quote; adjacent literals join
//   \n \t \r \b \f \v \\ \ooo \xhh           escapes; \ooo and \xhh not 0
//   // and /* */ comments
//
// A source is UTF-8 (a byte order mark is skipped). All its strings are in
// one language.

#ifndef LEXO_TOOLS_RC_SOURCE_H_
#define LEXO_TOOLS_RC_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lexotool {

// A problem of a source at a line (counted from 1), about one string when
// hasId is set.
struct RcProblem {
  size_t line = 0;
  std::string message;
  bool hasId = false;
  unsigned id = 0;
};

struct RcSource {
  // Every string the source defines, empty ones included, by identifier,
  // and the line of each identifier.
  std::map<unsigned, std::string> texts;
  std::map<unsigned, size_t> lines;
  // The LANGUAGE of the strings (a Windows LANGID: primary language in the
  // low 10 bits, sublanguage above), when the source says one.
  bool hasLanguage = false;
  uint16_t language = 0;
  // The comment lines ahead of the first statement, without their "//" and
  // the one space after it, joined by "\n".
  std::string leadingComment;
  // What the build would take differently from what the source says, while
  // the rest reads: a line that is not UTF-8 (a string on it is left out of
  // texts and named), an identifier defined twice (the last one is kept, as
  // the resource compiler keeps it).
  std::vector<RcProblem> problems;
};

// Reads the source text bytes into *source. False when it is not a pack
// source that can be read: *error then says why and where.
bool ParseRcSource(const std::string& bytes, RcSource* source, RcProblem* error);

// The comments for translators of the source read into *source: for each
// identifier, the lines "// Translators: ..." right above its entry, the
// first as "Translators: ...", the others without the tag.
std::map<unsigned, std::vector<std::string>> TranslatorComments(const std::string& bytes, const RcSource& source);

// text as a string literal that the reader above and the resource compiler
// both read back as text: quotes doubled, backslashes and control characters
// escaped, everything else (UTF-8) as it is.
std::string RcStringLiteral(const std::string& text);

}  // namespace lexotool

#endif  // LEXO_TOOLS_RC_SOURCE_H_
