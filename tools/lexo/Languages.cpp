#include "Languages.h"

#include <cstdio>

namespace lexotool {
namespace {

struct Row {
  const char* language;  // ISO 639
  const char* country;   // ISO 3166
  uint16_t langid;
};

// The languages of the markets Lexo's hosts sell in; a language's first row
// is its main country.
constexpr Row kRows[] = {
    {"en", "US", 0x0409}, {"en", "GB", 0x0809}, {"en", "AU", 0x0C09}, {"en", "CA", 0x1009}, {"en", "NZ", 0x1409},
    {"en", "IE", 0x1809}, {"en", "ZA", 0x1C09}, {"fr", "FR", 0x040C}, {"fr", "BE", 0x080C}, {"fr", "CA", 0x0C0C},
    {"fr", "CH", 0x100C}, {"fr", "LU", 0x140C}, {"fr", "MC", 0x180C}, {"de", "DE", 0x0407}, {"de", "CH", 0x0807},
    {"de", "AT", 0x0C07}, {"de", "LU", 0x1007}, {"de", "LI", 0x1407}, {"es", "ES", 0x0C0A}, {"es", "MX", 0x080A},
    {"es", "AR", 0x2C0A}, {"es", "CL", 0x340A}, {"it", "IT", 0x0410}, {"it", "CH", 0x0810}, {"nl", "NL", 0x0413},
    {"nl", "BE", 0x0813}, {"pt", "PT", 0x0816}, {"pt", "BR", 0x0416}, {"nb", "NO", 0x0414}, {"nn", "NO", 0x0814},
    {"sv", "SE", 0x041D}, {"sv", "FI", 0x081D}, {"da", "DK", 0x0406}, {"fi", "FI", 0x040B}, {"is", "IS", 0x040F},
    {"pl", "PL", 0x0415}, {"el", "GR", 0x0408}, {"tr", "TR", 0x041F}, {"hr", "HR", 0x041A}, {"ru", "RU", 0x0419},
    {"ja", "JP", 0x0411}, {"ko", "KR", 0x0412}, {"zh", "CN", 0x0804}, {"zh", "TW", 0x0404},
};

}  // namespace

bool LanguageIdOfCode(const std::string& code, uint16_t* language) {
  const std::string name = code.substr(0, code.find_first_of(".@"));
  const size_t separator = name.find_first_of("_-");
  const std::string lang = name.substr(0, separator);
  const std::string country = separator == std::string::npos ? std::string() : name.substr(separator + 1);
  // "no" is Norwegian as Bokmål.
  const std::string wanted = lang == "no" ? "nb" : lang;
  const Row* main = nullptr;
  for (const Row& row : kRows) {
    if (wanted != row.language) continue;
    if (main == nullptr) main = &row;
    if (country == row.country) {
      *language = row.langid;
      return true;
    }
  }
  if (main == nullptr) return false;
  *language = main->langid;
  return true;
}

std::string CodeOfLanguageId(uint16_t language) {
  const Row* main = nullptr;
  for (const Row& row : kRows) {
    const bool first = main == nullptr || std::string(main->language) != row.language;
    if (first) main = &row;
    if (row.langid == language)
      return row.langid == main->langid ? row.language : std::string(row.language) + "_" + row.country;
  }
  // Another sublanguage of a language the table has.
  for (const Row& row : kRows) {
    if ((row.langid & 0x3FF) == (language & 0x3FF)) return row.language;
  }
  return std::string();
}

std::string LanguageStatement(uint16_t language) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "LANGUAGE 0x%02X, 0x%02X", language & 0x3FFu,
                static_cast<unsigned>(language >> 10));
  return buffer;
}

}  // namespace lexotool
