// Language-pack tests: load the built library as a host does (then
// GetLexoAPI) from a folder that holds the pack of one language, and read every
// name the library takes from it. Built once per language; LEXO_PACK_LANGUAGE
// names it. Names are checked in UTF-8: on Windows, where the library gives
// them in the ANSI code page, they are converted first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "HostSupport.h"
#include "lexo/Lexo.h"

namespace {

// Registering from the initialiser of a global happens before main runs the tests, which is when
// Google Test takes new environments; the constant itself is not read afterwards. Google Test owns
// the object passed to it and deletes it, so nothing here may.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new host::LoadBeforeAllTests);

using host::Data;
using host::North;
using host::Units;

// Compares whole strings, so each build reads the rows of one language and passes over the others.
// A language without rows in kTexts or kOtherCase would pass those two tests with nothing checked.
bool IsLanguage(const char* language) { return std::strcmp(LEXO_PACK_LANGUAGE, language) == 0; }

// A pack in progress (its folder holds IN-PROGRESS) is judged on what it
// translates: an untranslated name (empty) is passed over, and so is a
// label or lookup that an untranslated piece spoils.
#ifdef LEXO_PACK_IN_PROGRESS
constexpr bool kInProgress = true;
#else
// Being a constant and not a macro, it lets both branches of if (kInProgress) compile in each
// build, so the strict checks cannot stop compiling unnoticed in a build for a pack in progress.
constexpr bool kInProgress = false;
#endif

// False for a finished pack even when the name is empty: the name then goes on to IsSoundName,
// which fails it. Callers can thus skip on true without hiding a missing name.
bool Untranslated(const CString& name) { return kInProgress && name.IsEmpty(); }

// True when every character of the UTF-8 text has a place in Windows-1252, the
// code page through which a Windows host reads the names.
bool FitsWesternCodePage(const std::string& text) {
  // The 27 characters that Windows-1252 keeps in the bytes 0x80 to 0x9F. The œ of "Nœuds", U+0153,
  // passes through this list; é, U+00E9, passes through the Latin-1 range instead.
  static constexpr char32_t kBeyondLatin1[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                               0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                               0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC5 (top bits 110) two bytes, 0xE2 (1110) three. Zero marks
    // a stray continuation byte or the lead of a four-byte sequence; refusing the latter loses
    // nothing, as no character above U+FFFF is in Windows-1252.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    // Checked before the loop below reads text[i + k], so a sequence cut off by the end of the
    // text is refused and not read past.
    if (length == 0 || i + length > text.size()) return false;
    // Keeps the payload bits of the lead, to which each continuation byte adds six. For œ, 0xC5
    // 0x93: 0xC5 & 0x1F is 5, and 5 << 6 | 0x13 is 0x153.
    char32_t cp = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    // Control characters are refused too: those below 0x20, 0x7F, and 0x80 to 0x9F. A tab or line
    // break inside a name therefore fails here.
    const bool fits = (cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF) ||
                      std::find(std::begin(kBeyondLatin1), std::end(kBeyondLatin1), cp) != std::end(kBeyondLatin1);
    if (!fits) return false;
  }
  return true;
}

// A name as a pack must give it: present, without surrounding white space,
// without a placeholder left unfilled (labels are composed from pieces, so a
// missing or stray piece shows this way) and readable on Windows.
testing::AssertionResult IsSoundName(const CString& name) {
  const std::string s = host::Utf8(name.GetStdString());
  // Has to come before the next check, since front() and back() need at least one character.
  if (s.empty()) return testing::AssertionFailure() << "empty";
  if (std::isspace(static_cast<unsigned char>(s.front())) || std::isspace(static_cast<unsigned char>(s.back())))
    return testing::AssertionFailure() << "white space around \"" << s << "\"";
  // Only %1 and %2 count as placeholders; a percent sign not followed by 1 or 2 passes.
  if (s.find("%1") != std::string::npos || s.find("%2") != std::string::npos)
    return testing::AssertionFailure() << "unfilled placeholder in \"" << s << "\"";
  if (!FitsWesternCodePage(s)) return testing::AssertionFailure() << "not in Windows-1252: \"" << s << "\"";
  return testing::AssertionSuccess();
}

// Short names are shown on instrument displays: at most this many characters.
constexpr size_t kShortNameLimit = 12;

// Characters of a UTF-8 text (continuation bytes not counted).
size_t Characters(const CString& name) {
  // "GPS bâbord" takes 11 bytes, â being two, but counts as 10 characters, so it keeps within
  // kShortNameLimit.
  const std::string s = host::Utf8(name.GetStdString());
  return static_cast<size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// True when text holds no lower-case letter: ASCII, Latin-1 (à..ÿ) or œ.
bool HasNoLowerCase(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') return false;
    if (i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      // The second byte is judged together with its lead, so é (0xC3 0xA9) is caught while É (0xC3
      // 0x89) passes. ß, 0xC3 0x9F, lies just below the range and passes as well, so a name in
      // capitals may keep it: Windows-1252 has no capital form of it.
      if (c == 0xC3 && next >= 0xA0 && next <= 0xBF && next != 0xB7) return false;  // U+00E0..U+00FF but ÷
      if (c == 0xC5 && next == 0x93) return false;                                  // œ
    }
  }
  return true;
}

// Copies the codes out of the library's array so that callers can use a range loop. An empty
// result marks a kind without labels, which EveryLabelFindsItsCodeBack passes over.
std::vector<int> EnumValues(int kind) {
  CArray<int, int> values;
  Data().GetEnumValues(kind, values);
  std::vector<int> out;
  for (int i = 0; i < values.GetSize(); ++i) out.push_back(values[i]);
  return out;
}

TEST(Pack, EveryDataKindHasNamesThatFindItBack) {
  int count = 0;
  // GetNextType moves kind on by reference. It and ++count stand in the loop's step, so a kind
  // passed over by continue is still counted and the total below holds for a pack in progress too.
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind), ++count) {
    const CString longName = Data().GetLongName(kind, false);
    const CString shortName = Data().GetShortName(kind);
    if (Untranslated(longName) || Untranslated(shortName)) continue;
    // ASSERT ends the whole test at the first unsound name, while the EXPECT checks below record a
    // failure and go on to the next kind.
    ASSERT_TRUE(IsSoundName(longName)) << "long name of " << kind;
    ASSERT_TRUE(IsSoundName(shortName)) << "short name of " << kind;
    EXPECT_LE(shortName.GetLength(), longName.GetLength()) << kind << " " << shortName << " / " << longName;
    EXPECT_LE(Characters(shortName), kShortNameLimit) << kind << " " << shortName;
    // The lookups also prove the names distinct: were two kinds to share a long name, the lookup
    // could give only one of them and the other kind would fail here.
    EXPECT_EQ(Data().GetTypeFromLongName(longName), kind) << longName;
    EXPECT_EQ(Data().GetTypeFromShortName(shortName), kind) << shortName;
    // This lookup takes either form of name, so a short name that equals another kind's long name
    // can show here though the two lookups above pass.
    EXPECT_EQ(Data().GetTypeFromAnyName(longName), kind) << longName;
    EXPECT_EQ(Data().GetTypeFromAnyName(shortName), kind) << shortName;
    // Upper case, accented letters included, and found back ignoring case.
    const CString upper = Data().GetLongName(kind, true);
    EXPECT_TRUE(HasNoLowerCase(host::Utf8(upper.GetStdString()))) << upper;
    EXPECT_EQ(Data().GetTypeFromLongName(upper), kind) << upper;
  }
  // A kind added to the library's list or dropped from it changes this total, so the number has to
  // move with the list.
  EXPECT_EQ(count, 140);
}

TEST(Pack, EveryUnitHasNamesThatFindItBack) {
  int named = 0;
  // The identifiers have gaps, told by an empty internal name. A unit numbered above 55 would not
  // be reached, so this bound and the count of 50 go together.
  for (int unit = NoUnit + 1; unit <= 55; ++unit) {
    if (Units().GetUnitInternalName(unit).IsEmpty()) continue;  // no such unit
    // Counted before untranslated units are passed over, so the 50 does not depend on how far the
    // translation has come.
    ++named;
    const CString longName = Units().GetUnitLongName(unit);
    const CString shortName = Units().GetUnitShortName(unit);
    if (Untranslated(longName) || Untranslated(shortName)) continue;
    ASSERT_TRUE(IsSoundName(longName)) << "long name of unit " << unit;
    ASSERT_TRUE(IsSoundName(shortName)) << "short name of unit " << unit;
    EXPECT_LE(shortName.GetLength(), longName.GetLength()) << unit << " " << shortName << " / " << longName;
    EXPECT_LE(Characters(shortName), kShortNameLimit) << unit << " " << shortName;
    EXPECT_EQ(Units().GetUnitFromLongName(longName), unit) << longName;
    EXPECT_EQ(Units().GetUnitFromShortName(shortName), unit) << shortName;
    EXPECT_EQ(Units().GetUnitFromAnyName(longName), unit) << longName;
    EXPECT_EQ(Units().GetUnitFromAnyName(shortName), unit) << shortName;
  }
  EXPECT_EQ(named, 50);
}

TEST(Pack, EveryNamedUnitGroupHasItsOwnName) {
  std::set<std::string> seen;
  // No lookup by name is used for groups, so a set shows instead that no two of them share a name.
  for (int group = NoUnitGroup + 1; group <= NoUnitGroup + 17; ++group) {
    const CString name = Units().GetGroupName(group);
    // An untranslated name stays out of the set; otherwise the second empty one would count as a
    // repeat of the first.
    if (Untranslated(name)) continue;
    ASSERT_TRUE(IsSoundName(name)) << "name of group " << group;
    std::string folded = name.GetStdString();
    // Names that differ only in letter case count as repeats: "Speed" and "SPEED" both fold to
    // "speed", and the second insert reports false. tolower needs the cast, since a byte of an
    // accented letter may be a negative char.
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(seen.insert(folded).second) << "group " << group << " repeats " << name;
  }
}

TEST(Pack, NorthReferencesFindThemselvesBack) {
  // Reference 1 is true north and 2 is magnetic north, as the rows of kTexts show.
  for (int reference : {1, 2}) {
    const CString longName = North().GetGeoMagLongName(reference);
    const CString shortName = North().GetGeoMagShortName(reference);
    if (Untranslated(longName) || Untranslated(shortName)) continue;
    ASSERT_TRUE(IsSoundName(longName)) << reference;
    ASSERT_TRUE(IsSoundName(shortName)) << reference;
    EXPECT_EQ(North().GetGeoMagFromLongName(longName), reference);
    EXPECT_EQ(North().GetGeoMagFromShortName(shortName), reference);
    EXPECT_EQ(North().GetGeoMagFromAnyName(longName), reference);
    EXPECT_EQ(North().GetGeoMagFromAnyName(shortName), reference);
  }
}

// Codes whose labels are read from the same identifiers as an earlier code of
// the same kind: a lookup of those labels gives the earlier code.
struct SharedLabels {
  // The range from first to last is inclusive, and foundAs is the code that a lookup gives for
  // each code in it.
  int kind, first, last, foundAs;
};
// Kind 110 reads one label, "Not defined" in English, for the codes 9 to 15, so looking up the
// label of 15 gives 9. For kind 123, code 12 shares the label of -1, which is a code with a label
// of its own there and no sign of failure.
constexpr SharedLabels kSharedLabels[] = {
    {39, 5, 5, 4}, {110, 9, 15, 9}, {123, 2, 2, 1}, {123, 4, 4, 1}, {123, 5, 8, 5}, {123, 11, 11, 9}, {123, 12, 12, -1},
};

// A code outside the ranges is expected back as itself. FoundAs(123, 7) is 5, by the range 5 to 8,
// and FoundAs(123, 3) is 3. The ranges of a kind do not overlap, so the order of the rows does not
// matter.
int FoundAs(int kind, int value) {
  for (const auto& shared : kSharedLabels)
    if (shared.kind == kind && value >= shared.first && value <= shared.last) return shared.foundAs;
  return value;
}

// Ship types whose short label joins two short pieces, the category of the
// tens digit and its hazardous category or "no additional information": each
// piece keeps to the limit, the label may not.
bool JoinsTwoShortPieces(int kind, int value) {
  // Tens digits 3 and 5 are held to the limit, as in 30, "Fishing", and so is a units digit of 0,
  // which gives the category alone. Code 21 joins two pieces: "WIG haz. cat. A" has 15 characters,
  // over the 12.
  return kind == 109 && value / 10 != 3 && value / 10 != 5 && value % 10 != 0;
}

TEST(Pack, EveryLabelFindsItsCodeBack) {
  std::vector<int> labelled;
  size_t labels = 0;
  for (int kind = Data().GetFirstType(); kind != Data().GetEndType(); Data().GetNextType(kind)) {
    const std::vector<int> values = EnumValues(kind);
    if (values.empty()) continue;
    labelled.push_back(kind);
    // Counted before any check or skip, so the totals at the end hold for a pack in progress as
    // well.
    labels += values.size();
    for (int value : values) {
      const CString longName = Data().GetEnumLongName(kind, value);
      const CString shortName = Data().GetEnumShortName(kind, value);
      if (kInProgress) {
        // Pieces missing around translated ones make labels that another
        // code may share: the code found must give the same label.
        if (!longName.IsEmpty()) {
          EXPECT_EQ(Data().GetEnumLongName(kind, Data().GetEnumValueFromLongName(kind, longName)), longName);
        }
        if (!shortName.IsEmpty()) {
          EXPECT_EQ(Data().GetEnumShortName(kind, Data().GetEnumValueFromShortName(kind, shortName)), shortName);
        }
        // The strict checks below would fail on missing pieces, and on labels that two codes come
        // to share for want of them.
        continue;
      }
      ASSERT_TRUE(IsSoundName(longName)) << "long label of " << kind << "/" << value;
      ASSERT_TRUE(IsSoundName(shortName)) << "short label of " << kind << "/" << value;
      if (!JoinsTwoShortPieces(kind, value)) {
        EXPECT_LE(Characters(shortName), kShortNameLimit) << kind << "/" << value << " " << shortName;
      }
      // Differs from value only for codes in the ranges of kSharedLabels; for 123/8 it is 5.
      const int expected = FoundAs(kind, value);
      EXPECT_EQ(Data().GetEnumValueFromLongName(kind, longName), expected) << kind << " " << longName;
      EXPECT_EQ(Data().GetEnumValueFromShortName(kind, shortName), expected) << kind << " " << shortName;
      EXPECT_EQ(Data().GetEnumValueFromName(kind, longName), expected) << kind << " " << longName;
      EXPECT_EQ(Data().GetEnumValueFromName(kind, shortName), expected) << kind << " " << shortName;
    }
  }
  // The kinds stand in the order in which GetNextType gives them, so a change of that order fails
  // here as much as a kind gained or lost.
  EXPECT_EQ(labelled, (std::vector<int>{39, 58, 62, 109, 110, 121, 123, 130, 135, 137, 138, 142}));
  EXPECT_EQ(labels, 142u);
}

// Texts of this language: names, composed labels, upper case and lookups
// that ignore case.
enum What { kDataShort, kDataLong, kDataUpper, kUnitShort, kUnitLong, kNorthLong, kLabelShort, kLabelLong };

// Only label rows use value; the others hold 0 there, and Read ignores it.
struct Text {
  const char* language;
  What what;
  int id;
  int value;  // the code, for labels
  const char* text;
};

// The expected texts are UTF-8 literals, so this source has to be saved and compiled as UTF-8.
// Rows such as 109/21 pin how a label is joined from its pieces; 109/20 and 109/29 pin the
// category alone and the category with "no additional information".
constexpr Text kTexts[] = {
    {"en", kDataShort, 3, 0, "SOG"},
    {"en", kDataLong, 3, 0, "Speed over ground"},
    {"en", kDataShort, 10, 0, "AWA"},
    {"en", kDataShort, 8, 0, "DBT"},
    {"en", kDataLong, 104, 0, "GPS offset from bow"},
    {"en", kDataShort, 106, 0, "GPS port"},
    {"en", kDataLong, 107, 0, "GPS offset from starboard side"},
    {"en", kDataUpper, 20, 0, "RUDDER ANGLE"},
    {"en", kDataShort, 23, 0, "Leeway spd"},
    {"en", kDataLong, 23, 0, "Leeway speed"},
    {"en", kDataLong, 64, 0, "Bearing to fish school"},
    {"en", kUnitShort, 29, 0, "kn"},
    {"en", kUnitShort, 33, 0, "°C"},
    {"en", kUnitShort, 27, 0, "inHg"},
    {"en", kUnitShort, 10, 0, "NM"},
    {"en", kUnitLong, 11, 0, "Fathoms"},
    {"en", kNorthLong, 2, 0, "Magnetic north"},
    {"en", kLabelShort, 109, 21, "WIG haz. cat. A"},
    {"en", kLabelLong, 109, 21, "Wing-in-ground craft carrying hazardous cargo, category A"},
    {"en", kLabelLong, 109, 20, "Wing-in-ground craft"},
    {"en", kLabelLong, 109, 29, "Wing-in-ground craft (no additional information)"},
    {"en", kLabelShort, 109, 30, "Fishing"},
    {"en", kLabelLong, 109, 30, "Vessel engaged in fishing"},
    {"en", kLabelLong, 109, 84, "Tanker carrying hazardous cargo, category D"},
    {"en", kLabelLong, 109, 52, "Tug"},
    {"en", kLabelLong, 62, 4, "Real-time kinematic, fixed integers"},
    {"en", kLabelLong, 62, 5, "Real-time kinematic, floating integers"},
    {"en", kLabelLong, 110, 2, "Not under command"},
    {"en", kLabelShort, 110, 0, "U/W engine"},
    {"en", kLabelLong, 110, 15, "Not defined"},
    {"en", kLabelLong, 58, 112, "EPIRB emission"},
    {"en", kLabelLong, 121, 1, "High (10 m or less)"},
    {"en", kLabelShort, 123, 5, "Base station"},
    {"en", kLabelLong, 123, 5, "Base station"},
    {"en", kUnitShort, 4, 0, "\""},
    {"en", kLabelLong, 142, 4, "Alternating channels A and B"},
    {"en", kLabelShort, 135, 1, "Yes"},
    {"en", kLabelLong, 109, 54, "Vessel with anti-pollution equipment"},
    {"en", kUnitLong, 32, 0, "Statute miles per hour"},

    {"fr", kDataShort, 3, 0, "VF"},
    {"fr", kDataLong, 3, 0, "Vitesse fond"},
    {"fr", kDataLong, 4, 0, "Cap fond"},
    {"fr", kDataLong, 8, 0, "Profondeur sous sonde"},
    {"fr", kDataLong, 9, 0, "Vitesse du vent apparent"},
    {"fr", kDataShort, 106, 0, "GPS bâbord"},
    {"fr", kDataShort, 64, 0, "Rlvt banc"},
    {"fr", kDataLong, 64, 0, "Relèvement du banc de poissons"},
    {"fr", kDataLong, 112, 0, "Cap à gouverner"},
    {"fr", kDataUpper, 14, 0, "TEMPÉRATURE DE SURFACE"},
    {"fr", kDataUpper, 21, 0, "ANGLE DE GÎTE"},
    {"fr", kDataUpper, 104, 0, "DISTANCE DU GPS À L'ÉTRAVE"},
    {"fr", kDataUpper, 106, 0, "DISTANCE DU GPS AU CÔTÉ BÂBORD"},
    {"fr", kDataUpper, 131, 0, "DISTANCE DU TRONÇON"},
    {"fr", kDataUpper, 92, 0, "HEURE D'ARRIVÉE ESTIMÉE"},
    {"fr", kUnitShort, 29, 0, "nd"},
    {"fr", kUnitLong, 29, 0, "Nœuds"},
    {"fr", kUnitShort, 13, 0, "ft"},
    {"fr", kUnitShort, 19, 0, "ft²"},
    {"fr", kNorthLong, 2, 0, "Nord magnétique"},
    {"fr", kLabelShort, 109, 21, "Navion MD cat. A"},
    {"fr", kLabelLong, 109, 21,
     "Navion (engin à effet de surface) transportant des marchandises dangereuses de catégorie A"},
    {"fr", kLabelShort, 109, 30, "Pêche"},
    {"fr", kLabelLong, 109, 30, "Navire de pêche"},
    {"fr", kLabelLong, 109, 34, "Navire effectuant des opérations de plongée"},
    {"fr", kLabelLong, 109, 36, "Navire à voile"},
    {"fr", kLabelShort, 109, 50, "Pilotine"},
    {"fr", kLabelLong, 109, 50, "Pilotine"},
    {"fr", kLabelLong, 62, 6, "Position estimée (navigation à l'estime)"},
    {"fr", kLabelLong, 110, 2, "Non maître de sa manœuvre"},
    {"fr", kLabelShort, 110, 0, "Route moteur"},
    {"fr", kLabelShort, 58, 101, "Voie d'eau"},
    {"fr", kLabelLong, 58, 110, "Homme à la mer"},
    {"fr", kLabelShort, 137, 2, "Sans danger"},
    {"fr", kDataShort, 80, 0, "Vit. polaire"},
    {"fr", kLabelShort, 123, 5, "St. de base"},

    {"es", kDataShort, 3, 0, "SOG"},
    {"es", kDataLong, 3, 0, "Velocidad sobre el fondo"},
    {"es", kDataLong, 6, 0, "Rumbo de proa"},
    {"es", kDataLong, 23, 0, "Velocidad de abatimiento"},
    {"es", kDataLong, 64, 0, "Demora del banco de peces"},
    {"es", kDataLong, 104, 0, "Distancia del GPS a la proa"},
    {"es", kDataShort, 106, 0, "GPS babor"},
    {"es", kDataUpper, 20, 0, "ÁNGULO DEL TIMÓN"},
    {"es", kUnitShort, 10, 0, "mn"},
    {"es", kUnitLong, 11, 0, "Brazas"},
    {"es", kNorthLong, 2, 0, "Norte magnético"},
    {"es", kLabelShort, 109, 30, "Pesca"},
    {"es", kLabelLong, 109, 30, "Buque de pesca"},
    {"es", kLabelLong, 109, 84, "Buque tanque con mercancías peligrosas, categoría D"},
    {"es", kLabelLong, 110, 2, "Sin gobierno"},
    {"es", kLabelLong, 58, 110, "Hombre al agua"},
    {"es", kLabelLong, 142, 1, "Canal AIS A (161,975 MHz)"},
    {"es", kDataShort, 98, 0, "TTG total"},
    {"es", kLabelShort, 109, 81, "B. tanque MMPP cat. A"},

    {"it", kDataShort, 3, 0, "SOG"},
    {"it", kDataLong, 3, 0, "Velocità sul fondo"},
    {"it", kDataLong, 6, 0, "Prora"},
    {"it", kDataLong, 23, 0, "Velocità di scarroccio"},
    {"it", kDataLong, 64, 0, "Rilevamento del banco di pesci"},
    {"it", kDataShort, 107, 0, "GPS dritta"},
    {"it", kDataLong, 106, 0, "Distanza del GPS dalla murata sinistra"},
    {"it", kDataUpper, 129, 0, "VELOCITÀ DI ACCOSTATA"},
    {"it", kUnitShort, 10, 0, "mn"},
    {"it", kUnitLong, 29, 0, "Nodi"},
    {"it", kNorthLong, 1, 0, "Nord vero"},
    {"it", kLabelShort, 109, 36, "Vela"},
    {"it", kLabelLong, 109, 36, "Nave a vela"},
    {"it", kLabelLong, 109, 21, "Unità ad effetto suolo con merci pericolose, categoria A"},
    {"it", kLabelLong, 110, 4, "Condizionata dalla propria immersione"},
    {"it", kLabelShort, 58, 110, "Uomo in mare"},
    {"it", kLabelLong, 142, 2, "Canale AIS B (162,025 MHz)"},
    {"it", kLabelShort, 109, 33, "Dragag./sub."},
    {"de", kDataShort, 3, 0, "FüG"},
    {"de", kDataLong, 3, 0, "Fahrt über Grund"},
    {"de", kDataShort, 106, 0, "GPS-Bb"},
    {"de", kDataLong, 107, 0, "GPS-Abstand von Steuerbord"},
    {"de", kDataUpper, 21, 0, "KRÄNGUNGSWINKEL"},
    {"de", kDataUpper, 124, 0, "MITTLERE FAHRT ÜBER GRUND"},
    {"de", kUnitShort, 10, 0, "sm"},
    {"de", kUnitShort, 31, 0, "km/h"},
    {"de", kUnitLong, 13, 0, "Fuß"},
    {"de", kNorthLong, 2, 0, "Missweisend Nord"},
    {"de", kLabelShort, 109, 61, "Fahrgast GG A"},
    {"de", kLabelLong, 109, 84, "Tankschiff mit gefährlicher Ladung, Kategorie D"},
    {"de", kLabelLong, 109, 29, "Bodeneffektfahrzeug (keine weiteren Angaben)"},
    {"de", kLabelShort, 109, 30, "Fischerei"},
    {"de", kLabelLong, 109, 36, "Segelfahrzeug"},
    {"de", kLabelLong, 110, 4, "Tiefgangbehindert"},
    {"de", kLabelShort, 123, -1, "Keine Angabe"},
    {"de", kLabelLong, 142, 1, "AIS-Kanal A (161,975 MHz)"},
    {"de", kDataLong, 55, 0, "Elevation des Netzpositionssensors"},
    {"de", kLabelShort, 109, 32, "Schlepp >200"},

    {"nb", kDataShort, 8, 0, "Dybde"},
    {"nb", kDataLong, 8, 0, "Dybde under svinger"},
    {"nb", kDataShort, 105, 0, "GPS hekk"},
    {"nb", kDataLong, 106, 0, "GPS-avstand fra babord side"},
    {"nb", kDataUpper, 14, 0, "SJØTEMPERATUR I OVERFLATEN"},
    {"nb", kDataUpper, 126, 0, "FARTØYETS DYPGÅENDE"},
    {"nb", kUnitShort, 10, 0, "nm"},
    {"nb", kUnitShort, 31, 0, "km/t"},
    {"nb", kUnitShort, 47, 0, "år"},
    {"nb", kUnitLong, 29, 0, "Knop"},
    {"nb", kNorthLong, 1, 0, "Rettvisende nord"},
    {"nb", kLabelShort, 109, 61, "Passasjer farl. kat. A"},
    {"nb", kLabelLong, 109, 61, "Passasjerskip med farlig last, kategori A"},
    {"nb", kLabelShort, 109, 37, "Fritidsbåt"},
    {"nb", kLabelLong, 109, 30, "Fiskefartøy"},
    {"nb", kLabelLong, 110, 8, "Underveis for seil"},
    {"nb", kLabelLong, 58, 110, "Mann over bord"},
    {"nb", kLabelLong, 142, 2, "AIS-kanal B (162,025 MHz)"},
    {"nb", kLabelShort, 109, 81, "Tankskip farl. kat. A"},
    {"nb", kLabelLong, 110, 4, "Hemmet av sitt dypgående"},
    {"nb", kDataShort, 98, 0, "Tot. resttid"},
};

CString Read(const Text& t) {
  // Without a default, a compiler that warns about unhandled enumerators points here when What
  // grows. The empty string after the switch serves a value outside them and matches no row.
  switch (t.what) {
    case kDataShort:
      return Data().GetShortName(t.id);
    case kDataLong:
      return Data().GetLongName(t.id, false);
    case kDataUpper:
      return Data().GetLongName(t.id, true);
    case kUnitShort:
      return Units().GetUnitShortName(t.id);
    case kUnitLong:
      return Units().GetUnitLongName(t.id);
    case kNorthLong:
      return North().GetGeoMagLongName(t.id);
    case kLabelShort:
      return Data().GetEnumShortName(t.id, t.value);
    case kLabelLong:
      return Data().GetEnumLongName(t.id, t.value);
  }
  return CString();
}

TEST(Pack, TextsOfThisLanguage) {
  for (const Text& t : kTexts) {
    if (!IsLanguage(t.language)) continue;
    // The left side is a std::string, so contents are compared and not addresses. A failure prints
    // what as its number, from 0 for kDataShort to 7 for kLabelLong.
    EXPECT_EQ(host::Utf8(Read(t).GetStdString()), t.text) << t.what << " " << t.id << "/" << t.value;
  }
}

// Names written in another letter case than the pack's, accents included.
struct OtherCase {
  const char* language;
  What what;  // which lookup: data long or short, unit long or short, north long
  const char* name;
  int found;
};

// These rows need more than ASCII folding: É and é differ by 0x20 within Latin-1, while the Œ of
// "NŒUDS", U+0152, pairs with œ, U+0153, outside it.
constexpr OtherCase kOtherCase[] = {
    {"en", kDataLong, "SPEED over GROUND", 3},
    {"en", kUnitLong, "knots", 29},
    {"fr", kDataLong, "TEMPÉRATURE DE L'AIR", 15},
    {"fr", kDataLong, "écartement des panneaux 1", 31},
    {"fr", kDataShort, "ÉCHO 1", 26},
    {"fr", kDataShort, "GÎTE", 21},
    {"fr", kUnitLong, "MÈTRES", 7},
    {"fr", kUnitLong, "NŒUDS", 29},
    {"fr", kUnitLong, "DEGRÉS CELSIUS", 33},
    {"fr", kNorthLong, "NORD MAGNÉTIQUE", 2},
    {"es", kDataLong, "ángulo de escora", 21},
    {"es", kDataShort, "TIMÓN", 20},
    {"es", kUnitLong, "MILLAS NÁUTICAS", 10},
    {"es", kNorthLong, "NORTE MAGNÉTICO", 2},
    {"it", kDataLong, "velocità sul fondo", 3},
    {"it", kDataShort, "UMIDITÀ", 61},
    {"it", kUnitLong, "MIGLIA NAUTICHE", 10},
    {"it", kNorthLong, "nord MAGNETICO", 2},
    {"de", kDataLong, "fahrt ÜBER grund", 3},
    {"de", kDataShort, "füg", 3},
    {"de", kDataShort, "ø füg", 124},
    {"de", kUnitLong, "fuß", 13},
    {"de", kNorthLong, "MISSWEISEND NORD", 2},
    {"nb", kDataLong, "SJØTEMPERATUR I OVERFLATEN", 14},
    {"nb", kDataShort, "DYPGÅENDE", 126},
    {"nb", kUnitLong, "NAUTISKE MIL", 10},
    {"nb", kNorthLong, "MISVISENDE NORD", 2},
};

int Find(const OtherCase& c) {
  // The rows are UTF-8, so each name goes through host::Narrow before it reaches the library, as
  // names from the library go through host::Utf8.
  const CString name(host::Narrow(c.name));
  switch (c.what) {
    case kDataLong:
      return Data().GetTypeFromLongName(name);
    case kDataShort:
      return Data().GetTypeFromShortName(name);
    case kUnitLong:
      return Units().GetUnitFromLongName(name);
    case kNorthLong:
      return North().GetGeoMagFromLongName(name);
    // A what with no lookup here gives -1, which no row expects, so such a row fails and is not
    // passed over in silence.
    default:
      return -1;
  }
}

TEST(Pack, NamesInOtherLetterCaseAreFound) {
  for (const OtherCase& c : kOtherCase) {
    if (!IsLanguage(c.language)) continue;
    EXPECT_EQ(Find(c), c.found) << c.name;
  }
}

}  // namespace
