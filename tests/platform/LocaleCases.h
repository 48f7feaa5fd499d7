// Which language of each block of fixtures/locales.rc a reader takes under a
// given locale, as the Windows system loader chooses (measured under Wine 8).
// The Linux reader's tests run every row; the Windows test runs under Wine
// once per row, with the row's variables in its environment, and checks the
// row that matches them.

#ifndef LEXO_TESTS_PLATFORM_LOCALE_CASES_H_
#define LEXO_TESTS_PLATFORM_LOCALE_CASES_H_

#include <cstddef>
#include <cstdint>

namespace lexo_test {

constexpr size_t kLocaleBlocks = 8;

// The identifier read in each block: its first.
constexpr uint32_t LocaleBlockId(size_t block) { return static_cast<uint32_t>(block * 16); }

struct LocaleCase {
  // The locale variables; null for unset.
  const char* lang;
  const char* lc_messages;
  const char* lc_ctype;
  const char* lc_all;
  const char* expected[kLocaleBlocks];
};

// Block:              1       2       3       4       5       6       7       8
constexpr LocaleCase kLocaleCases[] = {
    // "C" is English (United States) to the loader.
    {"C.UTF-8", nullptr, nullptr, nullptr, {"0000", "0409", "0009", "0409", "0409", "0409", "0005", "0005"}},
    {"fr_FR.UTF-8", nullptr, nullptr, nullptr, {"0000", "040C", "000C", "0409", "0409", "0409", "0005", "000C"}},
    {"de_DE.UTF-8", nullptr, nullptr, nullptr, {"0000", "0407", "0007", "0407", "0007", "0409", "0005", "0005"}},
    {"nb_NO.UTF-8", nullptr, nullptr, nullptr, {"0000", "0414", "0014", "0409", "0409", "0409", "0005", "0005"}},
    {"es_ES.UTF-8", nullptr, nullptr, nullptr, {"0000", "0C0A", "000A", "0409", "0409", "0409", "0005", "0005"}},
    {"it_IT.UTF-8", nullptr, nullptr, nullptr, {"0000", "0410", "0010", "0410", "0409", "0409", "0005", "0410"}},
    {"en_GB.UTF-8", nullptr, nullptr, nullptr, {"0000", "0809", "0009", "0409", "0409", "0409", "0005", "0005"}},
    // The user's language from the messages, the system's from the
    // characters; LC_ALL over both.
    {"de_DE.UTF-8", "fr_FR.UTF-8", nullptr, nullptr, {"0000", "040C", "000C", "0407", "0007", "0409", "0005", "000C"}},
    {"C", nullptr, "fr_FR.UTF-8", nullptr, {"0000", "0409", "0009", "0409", "0409", "0409", "0005", "000C"}},
    {"fr_FR.UTF-8",
     "it_IT.UTF-8",
     nullptr,
     "de_DE.UTF-8",
     {"0000", "0407", "0007", "0407", "0007", "0409", "0005", "0005"}},
};

}  // namespace lexo_test

#endif  // LEXO_TESTS_PLATFORM_LOCALE_CASES_H_
