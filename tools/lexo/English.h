// The English pack's source (lang/en/ResourceDLL.rc), built into the
// program: the English text of every identifier, which PO files take as
// their msgid, whatever pack lies next to the program.

#ifndef LEXO_TOOLS_ENGLISH_H_
#define LEXO_TOOLS_ENGLISH_H_

#include <map>
#include <string>

namespace lexotool {

// Every English text by identifier (empty if the built-in source could not
// be read, which the tests rule out).
const std::map<unsigned, std::string>& EnglishTexts();

}  // namespace lexotool

#endif  // LEXO_TOOLS_ENGLISH_H_
