// Runs next to the test pack (tests/fixtures/Fixture.rc).

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/StringSource.h"
#include "dict/north/NorthManager.h"
#include "dict/units/UnitManager.h"

namespace {

using lexo::units::CUnitGroupAndUnits;
using lexo::units::CUnitManager;

// Gives each test a new environment and manager. The environment must stay declared before the
// manager, which is built from it, because members are constructed in declaration order.
class UnitsTest : public testing::Test {
 protected:
  lexo::FilePackEnv env;
  CUnitManager units{env};
};

TEST(UnitsFromMemoryTest, ReadTheirNamesThroughOneOpening) {
  // String 21011 is the short name of unit 7 and 22011 its long name. A group's name lies 28000
  // above the group id, so 38003 names group 10003.
  lexo::MemoryPackEnv env({{21011, "m"}, {22011, "Metres"}, {38003, "Depth"}});
  const CUnitManager units(env);
  EXPECT_EQ(env.Openings(), 1);
  EXPECT_EQ(units.GetUnitShortName(7), "m");
  EXPECT_EQ(units.GetUnitLongName(7), "Metres");
  EXPECT_EQ(units.GetUnitFromLongName("METRES"), 7);
  EXPECT_EQ(units.GetGroupName(10003), "Depth");
  EXPECT_EQ(units.GetUnitShortName(8), "");  // not in memory
}

TEST_F(UnitsTest, NamesById) {
  EXPECT_EQ(units.GetUnitInternalName(1), "PasDUnite");
  EXPECT_EQ(units.GetUnitShortName(1), "");
  EXPECT_EQ(units.GetUnitLongName(1), "");
  EXPECT_EQ(units.GetUnitInternalName(7), "DistMetre");
  EXPECT_EQ(units.GetUnitShortName(7), "us21011");
  EXPECT_EQ(units.GetUnitLongName(7), "Unit long 22011");
  // String ids keep no fixed distance from unit ids: unit 7 has 21011, but unit 55 has 21315 and
  // not 21059.
  EXPECT_EQ(units.GetUnitShortName(55), "us21315");
  EXPECT_EQ(units.GetUnitInternalName(52), "ConcentrationMilligrammeParMetre3");
  // Having no name does not mean being unused: 14 and 51 are nameless here, yet they are members
  // of groups 10002 and 10016.
  for (int unit : {0, 14, 22, 23, 51, 56, -1}) {
    EXPECT_EQ(units.GetUnitInternalName(unit), "") << unit;
    EXPECT_EQ(units.GetUnitShortName(unit), "") << unit;
  }
  // Group 10000 exists and has one member but no name, while 10018 lies past the last group; the
  // name alone does not tell the two apart.
  EXPECT_EQ(units.GetGroupName(10000), "");
  EXPECT_EQ(units.GetGroupName(10001), "Group 38001");
  EXPECT_EQ(units.GetGroupName(10017), "Group 38017");
  EXPECT_EQ(units.GetGroupName(10018), "");
}

TEST_F(UnitsTest, ReverseLookups) {
  // Lookups by one kind of name ignore case. GetUnitFromAnyName searches internal, short and long
  // names but compares exactly, so "distmetre" misses where "DistMetre" finds 7.
  EXPECT_EQ(units.GetUnitFromInternalName("distmetre"), 7);
  EXPECT_EQ(units.GetUnitFromAnyName("distmetre"), -1);
  EXPECT_EQ(units.GetUnitFromAnyName("DistMetre"), 7);
  EXPECT_EQ(units.GetUnitFromShortName("US21011"), 7);
  EXPECT_EQ(units.GetUnitFromAnyName("us21011"), 7);
  EXPECT_EQ(units.GetUnitFromAnyName("Unit long 22011"), 7);
  // Units 29 and 30 have long names equal ignoring case: the lower id wins,
  // while the exact lookup tells them apart.
  EXPECT_EQ(units.GetUnitFromLongName("knot"), 29);
  EXPECT_EQ(units.GetUnitFromLongName("KNOT"), 29);
  EXPECT_EQ(units.GetUnitFromAnyName("KNOT"), 30);
  // Unit 1 comes first and has empty localized names.
  EXPECT_EQ(units.GetUnitFromInternalName(""), -1);
  EXPECT_EQ(units.GetUnitFromShortName(""), 1);
  EXPECT_EQ(units.GetUnitFromLongName(""), 1);
  EXPECT_EQ(units.GetUnitFromAnyName(""), 1);
  EXPECT_EQ(units.GetUnitFromShortName("none"), -1);
}

TEST_F(UnitsTest, GroupsOfEveryUnit) {
  // A unit may belong to several groups, listed by ascending group id; the list comparison checks
  // that order too. Ids without a group, such as 22 and 99, give an empty list.
  const std::vector<std::pair<int, std::list<int>>> expected = {
      {1, {10000}},
      {2, {10001, 10015}},
      {3, {10001}},
      {4, {10001}},
      {5, {10001}},
      {6, {10004}},
      {7, {10002, 10003, 10004}},
      {8, {10002}},
      {9, {10002}},
      {10, {10002}},
      {11, {10003}},
      {12, {10004}},
      {13, {10003, 10004}},
      {14, {10002}},
      {15, {10005}},
      {16, {10005}},
      {17, {10005}},
      {18, {10005}},
      {19, {10005}},
      {20, {10005}},
      {21, {10005}},
      {24, {10006}},
      {25, {10006}},
      {26, {10006}},
      {27, {10006}},
      {28, {10006}},
      {29, {10007}},
      {30, {10007}},
      {31, {10007}},
      {32, {10007}},
      {33, {10008}},
      {34, {10008}},
      {35, {10009}},
      {36, {10009}},
      {37, {10009}},
      {38, {10010}},
      {39, {10010}},
      {40, {10010}},
      {41, {10011}},
      {42, {10012}},
      {43, {10012}},
      {44, {10012}},
      {45, {10012}},
      {46, {10012}},
      {47, {10012}},
      {48, {10013, 10015}},
      {49, {10014}},
      {50, {10016}},
      {51, {10016}},
      {52, {10017}},
      {53, {10017}},
      {54, {10017}},
      {55, {10017}},
      {22, {}},
      {99, {}},
  };
  for (const auto& [unit, groups] : expected) {
    EXPECT_EQ(units.GetGroupsOfUnit(unit), groups) << unit;
    // The membership query must agree with the list built from the unit's side.
    for (int group : groups) EXPECT_TRUE(units.IsUnitInGroup(unit, group)) << unit << " in " << group;
  }
  EXPECT_TRUE(units.IsUnitInGroup(3, 10001));
  EXPECT_FALSE(units.IsUnitInGroup(7, 10005));
  EXPECT_FALSE(units.IsUnitInGroup(7, 99999));
}

TEST_F(UnitsTest, MembersInOrderWithDisplayFlags) {
  // Indexed by group id minus 10000. The counts add up to 58, the number of unit and group pairs
  // in GroupsOfEveryUnit, so a new membership changes both tables.
  const int expectedCounts[18] = {1, 4, 5, 3, 4, 7, 5, 4, 2, 3, 3, 1, 6, 1, 1, 2, 2, 4};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(units.GetGroupUnitCount(10000 + i), expectedCounts[i]) << 10000 + i;
  EXPECT_EQ(units.GetGroupUnitCount(9999), -1);
  EXPECT_EQ(units.GetGroupUnitCount(10018), -1);

  // Members keep the group's own order, not id order: 7 comes fourth, after 10. Valid indexes run
  // from 0 to the count minus one, here 4; others give -1.
  const int group10002[] = {8, 9, 10, 7, 14};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(units.GetGroupUnitAt(10002, i), group10002[i]);
  EXPECT_EQ(units.GetGroupUnitAt(10002, 5), -1);
  EXPECT_EQ(units.GetGroupUnitAt(10002, -1), -1);
  EXPECT_EQ(units.GetGroupUnitAt(10018, 0), -1);
  EXPECT_EQ(units.GetGroupUnitAt(10015, 0), 48);
  EXPECT_EQ(units.GetGroupUnitAt(10015, 1), 2);

  struct Flag {
    int unit;
    int group;
    bool displayed;
  };
  // The display flag belongs to the membership, not to the unit alone. False covers a hidden
  // member (14 in 10002), a unit outside the group (7 in 10005) and an unknown group (10018), so
  // ask IsUnitInGroup to tell them apart.
  const Flag flags[] = {{2, 10001, true},  {3, 10001, false},  {4, 10001, false}, {5, 10001, false},
                        {1, 10000, false}, {14, 10002, false}, {7, 10002, true},  {51, 10016, true},
                        {7, 10005, false}, {7, 10018, false},  {2, 10015, true}};
  for (const Flag& f : flags) EXPECT_EQ(units.IsUnitDisplayedInGroup(f.unit, f.group), f.displayed) << f.unit;
}

// A default-constructed group has id 0 and drops whatever is added. Its count stays -1, the answer
// the manager gives for an unknown group.
TEST(UnitGroupTest, NoGroupAcceptsNoMembers) {
  CUnitGroupAndUnits none;
  none.AddUnit(7, true);
  EXPECT_EQ(none.GetGroupId(), 0);
  EXPECT_EQ(none.GetUnitCount(), -1);
  EXPECT_EQ(none.GetUnitAt(0), -1);
  EXPECT_FALSE(none.ContainsUnit(7));
  // A default member is not zeroed: it names unit 1 and is not displayed.
  const CUnitGroupAndUnits::CUniteEtAffichage member;
  EXPECT_EQ(member.m_unit, 1);
  EXPECT_FALSE(member.m_displayed);
}

TEST(NorthTest, NamesAndLookups) {
  lexo::FilePackEnv env;
  const lexo::north::CNorthManager north(env);
  EXPECT_EQ(north.GetGeoMagShortName(1), "T");
  EXPECT_EQ(north.GetGeoMagLongName(2), "Magnetic north");
  EXPECT_EQ(north.GetGeoMagInternalName(2), "RefNordMag");
  // The references are 1 and 2; ids on either side give empty names rather than an error.
  for (int reference : {0, 3, -1}) {
    EXPECT_EQ(north.GetGeoMagShortName(reference), "");
    EXPECT_EQ(north.GetGeoMagLongName(reference), "");
    EXPECT_EQ(north.GetGeoMagInternalName(reference), "");
  }
  // Case is handled as for units: ignored when one kind of name is searched, exact in
  // GetGeoMagFromAnyName. So "magnetic NORTH" finds 2 as a long name, while "magnetic north" finds
  // nothing among all names.
  EXPECT_EQ(north.GetGeoMagFromInternalName("REFNORDMAG"), 2);
  EXPECT_EQ(north.GetGeoMagFromInternalName("refnordgeo"), 1);
  EXPECT_EQ(north.GetGeoMagFromAnyName("RefNordGeo"), 1);
  EXPECT_EQ(north.GetGeoMagFromAnyName("REFNORDGEO"), -1);
  EXPECT_EQ(north.GetGeoMagFromAnyName("Magnetic north"), 2);
  EXPECT_EQ(north.GetGeoMagFromAnyName("magnetic north"), -1);
  EXPECT_EQ(north.GetGeoMagFromLongName("magnetic NORTH"), 2);
  EXPECT_EQ(north.GetGeoMagFromShortName("t"), 1);
  EXPECT_EQ(north.GetGeoMagFromAnyName("M"), 2);
  EXPECT_EQ(north.GetGeoMagFromShortName("X"), -1);
  EXPECT_EQ(north.GetGeoMagFromLongName(""), -1);
}

}  // namespace
