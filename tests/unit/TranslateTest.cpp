/*
 * Exercises the translation registry, which ties a case-sensitive key to a long and a short name
 * and is searched in both directions. Each test fills a registry of its own, so no state passes
 * between them. Forward lookups return the key itself when it is not registered; reverse lookups
 * ignore case and answer "---" when no name matches.
 */
#include "dict/translate/Registry.h"

#include <gtest/gtest.h>

namespace {

using lexo::translate::CRegistry;

// A repeated key never replaces the first names: the call returns true only when both names equal
// the stored ones ignoring case. "LATITUDE" is accepted, yet the lookup still gives "Latitude".
TEST(TranslateTest, FirstRegistrationWins) {
  CRegistry registry;
  EXPECT_TRUE(registry.AddTranslation("Lat", "Latitude", "Lat."));
  EXPECT_TRUE(registry.AddTranslation("Lat", "LATITUDE", "lat."));  // same names ignoring case
  EXPECT_FALSE(registry.AddTranslation("Lat", "Latitude N", "Lat."));
  EXPECT_FALSE(registry.AddTranslation("Lat", "Latitude", "L"));
  EXPECT_EQ(registry.GetCount(), 1u);
  EXPECT_EQ(registry.GetLongNameFromInternalName("Lat", false), "Latitude");
  EXPECT_EQ(registry.GetShortNameFromInternalName("Lat"), "Lat.");

  EXPECT_TRUE(registry.AddTranslation("lat", "other", "o"));  // keys are case-sensitive
  EXPECT_EQ(registry.GetCount(), 2u);
  EXPECT_TRUE(registry.AddTranslation("", "Empty key", "E"));  // no key is refused for its content
  EXPECT_EQ(registry.GetInternalNameFromLongName("empty KEY"), "");
}

// The second argument asks for upper case and touches registered names only, so an unknown key
// comes back as written even with true.
TEST(TranslateTest, ForwardLookups) {
  CRegistry registry;
  registry.AddTranslation("TempFond", "Température du fond", "T fond");
  EXPECT_EQ(registry.GetLongNameFromInternalName("TempFond", true), "TEMPÉRATURE DU FOND");
  EXPECT_EQ(registry.GetLongNameFromInternalName("TempFond", false), "Température du fond");
  EXPECT_EQ(registry.GetLongNameFromInternalName("tempfond", true), "tempfond");  // unregistered: unchanged
  EXPECT_EQ(registry.GetShortNameFromInternalName("TEMPFOND"), "TEMPFOND");
}

// Mike's short name equals the long name Zulu and Alpha share, so the same text gives Alpha among
// long names and Mike among short ones.
TEST(TranslateTest, ReverseLookupsScanInKeyOrder) {
  CRegistry registry;
  registry.AddTranslation("Zulu", "Shared", "z");
  registry.AddTranslation("Alpha", "SHARED", "a");
  registry.AddTranslation("Mike", "Mike long", "shared");
  registry.AddTranslation("Blank", "", "");
  EXPECT_EQ(registry.GetInternalNameFromLongName("shared"), "Alpha");  // byte order, not insertion
  EXPECT_EQ(registry.GetInternalNameFromShortName("SHARED"), "Mike");
  EXPECT_EQ(registry.GetInternalNameFromName("Shared"), "Alpha");  // long names first
  EXPECT_EQ(registry.GetInternalNameFromName("A"), "Alpha");       // then short names
  EXPECT_EQ(registry.GetInternalNameFromName("Zulu"), "---");      // keys are not searched
  EXPECT_EQ(registry.GetInternalNameFromLongName(""), "Blank");
  EXPECT_EQ(registry.GetInternalNameFromShortName("nothing"), "---");
}

// GetInternalNameFromName takes "---" from the long names as a miss and goes on to the short
// names, which leads "dashlong" to DashQ.
TEST(TranslateTest, LongNameAnswerOfThePlaceholderFallsThroughToShortNames) {
  CRegistry registry;
  registry.AddTranslation("---", "DashLong", "dash-s");
  registry.AddTranslation("DashQ", "dashq-long", "DashLong");
  EXPECT_EQ(registry.GetInternalNameFromName("dashlong"), "DashQ");
  EXPECT_EQ(registry.GetInternalNameFromName("dash-s"), "---");  // the short name of "---" itself
  EXPECT_EQ(registry.GetInternalNameFromLongName("dashlong"), "---");
}

TEST(TranslateTest, EmptyRegistry) {
  CRegistry registry;
  EXPECT_EQ(registry.GetLongNameFromInternalName("X", true), "X");
  EXPECT_EQ(registry.GetShortNameFromInternalName("X"), "X");
  EXPECT_EQ(registry.GetInternalNameFromLongName("X"), "---");
  EXPECT_EQ(registry.GetInternalNameFromShortName(""), "---");
  EXPECT_EQ(registry.GetInternalNameFromName("X"), "---");
}

}  // namespace
