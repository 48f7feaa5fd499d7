// The English pack's source (lang/en/ResourceDLL.rc), built into the
// program: the English text of every identifier, which PO files take as
// their msgid, whatever pack lies next to the program.

#ifndef LEXO_TOOLS_ENGLISH_H_
#define LEXO_TOOLS_ENGLISH_H_

#include <map>
#include <string>
#include <vector>

namespace lexotool {

// Every English text by identifier (empty if the built-in source could not
// be read, which the tests rule out).
const std::map<unsigned, std::string>& EnglishTexts();
// The English text of id, or "".
std::string EnglishText(unsigned id);
// The translators' comments of the English source ("Translators: ..."), by
// identifier: the lines "// Translators: ..." right above its entry.
const std::map<unsigned, std::vector<std::string>>& EnglishTranslatorComments();

}  // namespace lexotool

#endif  // LEXO_TOOLS_ENGLISH_H_
