/*
 * Converts between locale names and Windows language identifiers through one table, and picks one
 * language from those on offer. The environment yields a preference of two identifiers, which is
 * expanded into an ordered list of candidates, and the first candidate present wins. In a
 * preference 0 means unknown and is replaced by US English; in the candidate list it is the
 * neutral language.
 */
#include "pe/ResourceLanguage.h"

#include <cstdlib>
#include <cstring>

namespace lexo {
namespace platform {

namespace {

// The codes are held in the row, so that the table is read-only data that
// the loader never relocates.
struct LocaleLanguage {
  char language[3];   // ISO 639 code, as in locale names
  char territory[3];  // ISO 3166 code
  uint16_t langid;
};

// The languages of the markets Lexo's hosts sell in, with their common
// territories. A language's first row is its main territory, taken for a
// territory not listed.
constexpr LocaleLanguage kLocales[] = {
    {"en", "US", 0x0409}, {"en", "GB", 0x0809}, {"en", "AU", 0x0C09}, {"en", "CA", 0x1009}, {"en", "NZ", 0x1409},
    {"en", "IE", 0x1809}, {"en", "ZA", 0x1C09}, {"fr", "FR", 0x040C}, {"fr", "BE", 0x080C}, {"fr", "CA", 0x0C0C},
    {"fr", "CH", 0x100C}, {"fr", "LU", 0x140C}, {"fr", "MC", 0x180C}, {"de", "DE", 0x0407}, {"de", "CH", 0x0807},
    {"de", "AT", 0x0C07}, {"de", "LU", 0x1007}, {"de", "LI", 0x1407}, {"es", "ES", 0x0C0A}, {"es", "MX", 0x080A},
    {"es", "AR", 0x2C0A}, {"es", "CL", 0x340A}, {"it", "IT", 0x0410}, {"it", "CH", 0x0810}, {"nl", "NL", 0x0413},
    {"nl", "BE", 0x0813}, {"pt", "PT", 0x0816}, {"pt", "BR", 0x0416}, {"nb", "NO", 0x0414}, {"no", "NO", 0x0414},
    {"nn", "NO", 0x0814}, {"sv", "SE", 0x041D}, {"sv", "FI", 0x081D}, {"da", "DK", 0x0406}, {"fi", "FI", 0x040B},
    {"is", "IS", 0x040F}, {"pl", "PL", 0x0415}, {"el", "GR", 0x0408}, {"tr", "TR", 0x041F}, {"hr", "HR", 0x041A},
    {"ru", "RU", 0x0419}, {"ja", "JP", 0x0411}, {"ko", "KR", 0x0412}, {"zh", "CN", 0x0804}, {"zh", "TW", 0x0404},
};

constexpr uint16_t kEnglishUs = 0x0409;

// The low 10 bits are the primary language and the rest the territory variant: 0x0C07 becomes
// 0x0007.
uint16_t Neutral(uint16_t langid) { return static_cast<uint16_t>(langid & 0x3FF); }

// The first variable of `names` set and not empty.
const char* FirstSet(const char* const (&names)[3]) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  // LanguageOfLocale turns this null into 0, the unknown language.
  return nullptr;
}

}  // namespace

// "de_AT.UTF-8" gives 0x0C07, and "de_XX" or plain "de" gives German's first row, 0x0407. "C"
// gives 0, and so does "de-AT", since a hyphen does not end the language part. The comparison is
// case-sensitive.
uint16_t LanguageOfLocale(const char* name) {
  if (name == nullptr) return 0;
  const size_t language_length = std::strcspn(name, "_.@");
  const char* territory = name + language_length;
  size_t territory_length = 0;
  if (*territory == '_') {
    ++territory;
    territory_length = std::strcspn(territory, ".@");
  }
  uint16_t main = 0;
  for (const LocaleLanguage& row : kLocales) {
    // Comparing lengths first keeps a prefix such as "e" from matching "en".
    if (std::strlen(row.language) != language_length || std::strncmp(row.language, name, language_length) != 0) {
      continue;
    }
    if (main == 0) main = row.langid;
    // With no territory in the name the length is 0, which no row has, so the loop runs out and
    // the main territory is returned.
    if (std::strlen(row.territory) == territory_length &&
        std::strncmp(row.territory, territory, territory_length) == 0) {
      return row.langid;
    }
  }
  return main;
}

// Gives the bare language for its main territory and the full name otherwise: 0x0407 is "de",
// 0x0C07 is "de_AT". This needs the rows of a language to stay adjacent, because main is reset
// whenever the language changes. 0x0414 gives "nb", whose row precedes "no".
std::string LocaleOfLanguage(uint16_t langid) {
  const LocaleLanguage* main = nullptr;
  for (const LocaleLanguage& row : kLocales) {
    if (main == nullptr || std::strcmp(main->language, row.language) != 0) main = &row;
    if (row.langid != langid) continue;
    return row.langid == main->langid ? std::string(row.language) : std::string(row.language) + "_" + row.territory;
  }
  // For a neutral identifier or an unlisted territory, the first row with the same primary
  // language names it: 0x0007 gives "de".
  for (const LocaleLanguage& row : kLocales) {
    if (Neutral(row.langid) == Neutral(langid)) return row.language;
  }
  return std::string();
}

LanguagePreference LanguagePreference::FromEnvironment() {
  static const char* const kMessages[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  static const char* const kCharacters[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  LanguagePreference preference;
  // With LC_ALL unset, LC_MESSAGES=fr_FR and LANG=de_DE give user 0x040C and, without LC_CTYPE,
  // system 0x0407. A set but unknown value such as LC_ALL=C yields 0; the later variables are not
  // tried.
  preference.user = LanguageOfLocale(FirstSet(kMessages));
  preference.system = LanguageOfLocale(FirstSet(kCharacters));
  return preference;
}

void LanguageCandidates(const LanguagePreference& preference, uint16_t (&candidates)[kLanguageCandidates]) {
  const uint16_t user = preference.user != 0 ? preference.user : kEnglishUs;
  const uint16_t system = preference.system != 0 ? preference.system : kEnglishUs;
  // Neutral strings come first, ahead of even the user's exact language. Repeated candidates, as
  // when both preferences are unknown, only repeat a search that found nothing.
  candidates[0] = 0x0000;
  candidates[1] = user;
  candidates[2] = Neutral(user);
  candidates[3] = system;
  candidates[4] = Neutral(system);
  candidates[5] = kEnglishUs;
}

// Candidate order outranks list order. For {0x0409, 0x0407} with user 0x0C07 and system 0, the
// tries 0, 0x0C07 and 0x0007 miss and 0x0409 returns index 0: another territory of the user's
// language is not a match.
size_t ChooseLanguage(const uint16_t* languages, size_t count, const LanguagePreference& preference) {
  uint16_t candidates[kLanguageCandidates];
  LanguageCandidates(preference, candidates);
  for (uint16_t wanted : candidates) {
    for (size_t i = 0; i < count; ++i) {
      if (languages[i] == wanted) return i;
    }
  }
  // Without a match the first language listed is taken. An empty list gives 0 as well, so the
  // caller must check count before indexing.
  return 0;
}

}  // namespace platform
}  // namespace lexo
