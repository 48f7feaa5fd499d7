// The languages of PO files ("fr", "pt_BR", as the header's Language: names
// them) and of packs (Windows LANGIDs, as a pack source's LANGUAGE statement
// gives them).

#ifndef LEXO_TOOLS_LANGUAGES_H_
#define LEXO_TOOLS_LANGUAGES_H_

#include <cstdint>
#include <string>

namespace lexotool {

// The LANGID of a language code "ll" or "ll_CC" (a codeset or modifier after
// it is ignored): "fr" is 0x040C, "fr_CA" 0x0C0C; a country the table lacks
// gives the language's main one. False for a language it lacks. The table is
// the pack reader's (platform/ResourceLanguage.h).
bool LanguageIdOfCode(const std::string& code, uint16_t* language);

// The language code of a LANGID: "fr" for the language's main one (0x040C),
// "fr_CA" for another (0x0C0C), the language alone for a sublanguage the
// table lacks. Empty for a language it lacks.
std::string CodeOfLanguageId(uint16_t language);

// "LANGUAGE 0x0C, 0x01", as a pack source writes it.
std::string LanguageStatement(uint16_t language);

}  // namespace lexotool

#endif  // LEXO_TOOLS_LANGUAGES_H_
