/*
 * Translates between language codes and LANGIDs through the platform's table, and writes a LANGID
 * as a LANGUAGE statement.
 */
#include "Languages.h"

#include <cstdio>

#include "pe/ResourceLanguage.h"

namespace lexotool {

bool LanguageIdOfCode(const std::string& code, uint16_t* language) {
  // "no" is Norwegian as Bokmål; gettext also writes "pt-BR" as "pt_BR".
  std::string name = code == "no" ? "nb" : code;
  const size_t dash = name.find('-');
  if (dash != std::string::npos) name[dash] = '_';
  const uint16_t found = lexo::platform::LanguageOfLocale(name.c_str());
  // On failure *language keeps its old value.
  if (found == 0) return false;
  *language = found;
  return true;
}

std::string CodeOfLanguageId(uint16_t language) { return lexo::platform::LocaleOfLanguage(language); }

// The low ten bits are the primary language, the upper six the sublanguage: 0x0C0C gives "LANGUAGE
// 0x0C, 0x03".
std::string LanguageStatement(uint16_t language) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "LANGUAGE 0x%02X, 0x%02X", language & 0x3FFu,
                static_cast<unsigned>(language >> 10));
  return buffer;
}

}  // namespace lexotool
