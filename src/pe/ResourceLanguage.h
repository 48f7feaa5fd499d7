// Which language of a string block the reader takes, where a pack holds the
// block in several: the choice the Windows system loader makes (so Wine 8
// behaves on generated packs), with the user's languages taken from the
// POSIX locale, so that a pack reads alike on both systems.
//
// A language is a Windows LANGID: primary language in the low 10 bits,
// sublanguage above (0x040C is French as in France, 0x000C French with no
// sublanguage).

#ifndef LEXO_PLATFORM_RESOURCE_LANGUAGE_H_
#define LEXO_PLATFORM_RESOURCE_LANGUAGE_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace lexo {
namespace platform {

// The LANGID of a locale name "language[_TERRITORY][.codeset][@modifier]":
// "fr_FR.UTF-8" is 0x040C, "de_DE" 0x0407, "en_GB" 0x0809. A territory the
// table lacks gives the language's main one ("fr_XX" as "fr_FR"). 0 for
// "C", "POSIX", an empty or null name and a language the table lacks.
uint16_t LanguageOfLocale(const char* name);

// The locale name of a LANGID, as PO files name languages: the language
// alone for its main territory ("fr" for 0x040C), with the territory for
// another ("fr_CA" for 0x0C0C), the language alone for a sublanguage the
// table lacks; empty for a language it lacks.
std::string LocaleOfLanguage(uint16_t langid);

struct LanguagePreference {
  // The user's display language, as the locale's messages category gives it
  // (LC_ALL, else LC_MESSAGES, else LANG); 0 when none.
  uint16_t user = 0;
  // The system's language, as the locale's character category gives it
  // (LC_ALL, else LC_CTYPE, else LANG); 0 when none. Wine takes its system
  // locale from there, and the loader tries it after the user's.
  uint16_t system = 0;

  // From the process environment; a variable set but empty counts as unset.
  static LanguagePreference FromEnvironment();
};

// The languages tried in turn: 0x0000, the user's language, its primary
// language with no sublanguage, the same two for the system's language, then
// 0x0409 (English, United States). A missing language counts as 0x0409, as
// it does for Wine, which gives "C" and an unknown locale English.
constexpr size_t kLanguageCandidates = 6;
void LanguageCandidates(const LanguagePreference& preference, uint16_t (&candidates)[kLanguageCandidates]);

// The index, among a block's languages in directory order, of the one the
// loader reads: the first candidate present, else the first listed. count
// must not be 0.
size_t ChooseLanguage(const uint16_t* languages, size_t count, const LanguagePreference& preference);

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_RESOURCE_LANGUAGE_H_
