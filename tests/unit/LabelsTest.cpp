/*
 * Checks the labels attached to enumerated data kinds: which kinds have them, the order of their
 * values, the texts given for each value, and the way back from text to value. Every case but the
 * last runs on a started module that gtest builds anew for it, so a kind registered in one case
 * does not exist in the next. Kinds are added through data and then queried or labelled through
 * labels, two managers of that same module. The helpers convert between arrays and vectors so that
 * whole lists can be compared, order included.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "dict/data/DataManager.h"
#include "dict/labels/LabelManager.h"
#include "dict/translate/Registry.h"
#include "unit/ModuleFixture.h"

namespace {

using lexo::labels::kEnumValueNone;

// The return value of GetEnumValues is dropped here, so a kind without labels shows up as an empty
// vector.
std::vector<int> Values(const lexo::labels::CLabelManager& labels, int kind) {
  CArray<int, int> array;
  array.Add(999);  // replaced, never appended to
  labels.GetEnumValues(kind, array);
  std::vector<int> values;
  for (int i = 0; i < array.GetSize(); ++i) values.push_back(array[i]);
  return values;
}

// Both ends are included: Range(0, 8) holds nine values.
std::vector<int> Range(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

// The fold over the comma operator appends the lists from left to right, so the result keeps
// argument order. That matters because the vectors are compared element by element.
template <class... T>
std::vector<int> Join(const std::vector<int>& first, const T&... rest) {
  std::vector<int> all = first;
  (all.insert(all.end(), rest.begin(), rest.end()), ...);
  return all;
}

TEST_F(ModuleTest, LabelledKindsAndTheirValues) {
  std::set<int> labelled;
  // The scan runs past both ends of the labelled numbers, so a kind labelled by mistake just
  // outside them is caught too.
  for (int kind = -10; kind <= 200; ++kind) {
    if (labels.Find(kind) != nullptr) labelled.insert(kind);
  }
  EXPECT_EQ(labelled, (std::set<int>{39, 58, 62, 109, 110, 121, 123, 130, 135, 137, 138, 142}));

  EXPECT_EQ(Values(labels, 62), Range(0, 8));
  // Values come in table order, not sorted: 21 to 24 stand before 20 and 29, and 30 to 59 before
  // both.
  EXPECT_EQ(Values(labels, 109), Join(Range(30, 37), Range(50, 59), Range(21, 24), std::vector<int>{20, 29},
                                      Range(41, 44), std::vector<int>{40, 49}, Range(61, 64), std::vector<int>{60, 69},
                                      Range(71, 74), std::vector<int>{70, 79}, Range(81, 84), std::vector<int>{80, 89},
                                      Range(91, 94), std::vector<int>{90, 99}));
  EXPECT_EQ(Values(labels, 110), Range(0, 15));
  EXPECT_EQ(Values(labels, 121), Range(0, 1));
  EXPECT_EQ(Values(labels, 123), Join(std::vector<int>{-1}, Range(1, 12)));
  EXPECT_EQ(Values(labels, 39), (std::vector<int>{4, 5}));
  EXPECT_EQ(Values(labels, 58), Range(100, 127));
  EXPECT_EQ(Values(labels, 130), Range(0, 3));
  EXPECT_EQ(Values(labels, 135), Range(0, 1));
  EXPECT_EQ(Values(labels, 137), Range(0, 2));
  EXPECT_EQ(Values(labels, 138), Range(0, 3));
  EXPECT_EQ(Values(labels, 142), (std::vector<int>{0, 1, 4, 2, 3}));
  EXPECT_EQ(Values(labels, 1), std::vector<int>{});
  // Without labels the call returns false and still empties the array, so the 7 must not survive.
  CArray<int, int> none;
  none.Add(7);
  EXPECT_FALSE(labels.GetEnumValues(1, none));
  EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(ModuleTest, LabelTextsAreComposedFromTheirPieces) {
  struct Case {
    int kind;
    int value;
    const char* shortName;
    const char* longName;
  };
  const Case cases[] = {
      {62, 0, "p401", "p431"},
      {62, 8, "p409", "p439"},
      {109, 21, "WIG cat A", "p813 hazard p822"},
      {109, 24, "WIG cat p525", "p813 hazard p825"},
      {109, 20, "WIG   ", "p813"},     // the last piece keeps its trailing space
      {109, 29, "WIG ", "p813 p830"},  // 530 is missing: joined as an empty piece
      {109, 30, "p514 p571", "p814 p871"},
      {109, 41, "p515 cat A", "HSC p822 hazard"},  // %1 first, then %2
      {109, 59, "p600", "p900"},
      {110, 8, "p1109", "p1129"},
      {110, 15, "n/d", "Not defined"},
      {121, 1, "p1152", "p1162"},
      {123, -1, "Not defined", "n/d"},
      {123, 10, "p207", "p207"},
      {58, 127, "p2039", "p3039"},
      {142, 4, "p5252", "p5242"},
      {135, 0, "Off", "Switched off"},
      {135, 1, "On", "Switched on"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(labels.GetEnumShortName(c.kind, c.value), c.shortName) << c.kind << "/" << c.value;
    EXPECT_EQ(labels.GetEnumLongName(c.kind, c.value), c.longName) << c.kind << "/" << c.value;
  }
  // Value 9 lies just past the last value of kind 62, and kind 1 has no labels at all; both give
  // an empty text.
  EXPECT_EQ(labels.GetEnumShortName(62, 9), "");
  EXPECT_EQ(labels.GetEnumLongName(1, 0), "");
}

// Two kinds of miss are told apart: a labelled kind without the text answers kEnumValueNone, a
// kind without labels answers 0. Since 0 is also a real value (kind 130 has it for "Not defined"),
// a caller cannot read 0 as a miss.
TEST_F(ModuleTest, ReverseLabelLookups) {
  EXPECT_EQ(labels.GetEnumValueFromShortName(110, "n/d"), 9);  // first of 9..15
  EXPECT_EQ(labels.GetEnumValueFromShortName(123, "Class A"), 1);
  EXPECT_EQ(labels.GetEnumValueFromLongName(123, "Base"), 5);
  EXPECT_EQ(labels.GetEnumValueFromName(123, "Radar"), 9);
  EXPECT_EQ(labels.GetEnumValueFromShortName(123, "Not defined"), -1);
  EXPECT_EQ(labels.GetEnumValueFromLongName(123, "n/d"), -1);
  EXPECT_EQ(labels.GetEnumValueFromName(130, "Not defined"), 0);
  EXPECT_EQ(labels.GetEnumValueFromShortName(62, "P401"), kEnumValueNone);   // exact case
  EXPECT_EQ(labels.GetEnumValueFromShortName(62, " p401"), kEnumValueNone);  // no trimming
  EXPECT_EQ(labels.GetEnumValueFromShortName(62, "nothing"), kEnumValueNone);
  EXPECT_EQ(labels.GetEnumValueFromShortName(1, "p401"), 0);  // no labels: 0
  EXPECT_EQ(labels.GetEnumValueFromLongName(1, ""), 0);
  EXPECT_EQ(labels.GetEnumValueFromName(-5, "x"), 0);
}

// Registering the kind is enough: group 29 brings the values 0 and 1 with it, while the
// neighbouring group 28 brings nothing.
TEST_F(ModuleTest, GroupTwentyNineKindsGetTwoStateLabels) {
  const int twoState = data.RegisterDataType("HostFlag", 29, "Host flag", "HF");
  EXPECT_EQ(Values(labels, twoState), Range(0, 1));
  EXPECT_EQ(labels.GetEnumLongName(twoState, 1), "Switched on");
  const int plain = data.RegisterDataType("HostPlain", 28, "Host plain", "HP");
  EXPECT_EQ(labels.Find(plain), nullptr);
}

// Parallel lists: position i of each describes one entry. Their lengths may differ, which a case
// below uses to get a refusal.
struct Labels {
  std::vector<int> values;
  std::vector<const char*> longNames;
  std::vector<const char*> shortNames;
};

// Long names go before short names, both in Labels and in the call; swapping them would still
// compile.
bool Set(lexo::labels::CLabelManager& labels, int kind, const Labels& given) {
  CArray<int, int> values;
  CArray<CString, const CString&> longNames;
  CArray<CString, const CString&> shortNames;
  for (int v : given.values) values.Add(v);
  for (const char* n : given.longNames) longNames.Add(n);
  for (const char* n : given.shortNames) shortNames.Add(n);
  return labels.SetEnumInfos(kind, values, longNames, shortNames);
}

TEST_F(ModuleTest, SetEnumInfos) {
  const int kind = data.RegisterDataType("HostCodes", 25, "Host codes", "HC");
  // Value 3 appears twice. The entry {3, "again", "x"} is dropped whole, which leaves the values 3
  // and 1 in the order given.
  const Labels first{{3, 1, 3}, {"three", "one", "again"}, {"3", "1", "x"}};
  EXPECT_TRUE(Set(labels, kind, first));
  EXPECT_EQ(Values(labels, kind), (std::vector<int>{3, 1}));
  EXPECT_EQ(labels.GetEnumLongName(kind, 3), "three");  // first occurrence kept
  EXPECT_EQ(labels.GetEnumShortName(kind, 3), "3");

  EXPECT_TRUE(Set(labels, kind, first));                                    // the same labels again
  EXPECT_FALSE(Set(labels, kind, {{3, 1}, {"three", "uno"}, {"3", "1"}}));  // other labels: refused
  // A refused call leaves the earlier labels as they were.
  EXPECT_EQ(labels.GetEnumLongName(kind, 1), "one");

  // This kind must come through the refused calls without labels, because the later successful
  // call on it relies on there being none to conflict with.
  const int other = data.RegisterDataType("HostCodes2", 25, "Host codes 2", "HC2");
  EXPECT_FALSE(Set(labels, other, {{1, 2}, {"a", "b"}, {"a"}}));  // sizes differ
  EXPECT_FALSE(Set(labels, other, {{}, {}, {}}));                 // empty
  EXPECT_EQ(labels.Find(other), nullptr);
  // Group 29 already gave this kind its values 0 and 1, so a list holding just the value 2 is
  // refused.
  EXPECT_FALSE(Set(labels, data.RegisterDataType("HostFlag", 29, "f", "f"), {{2}, {"a"}, {"a"}}));
  EXPECT_FALSE(Set(labels, -100, {{2}, {"a"}, {"a"}}));  // unknown kind: group 0

  // A long name of one entry that is the short name of a later one.
  EXPECT_TRUE(Set(labels, other, {{5, 6}, {"same", "x"}, {"a", "same"}}));
  // By short name "same" belongs to entry 6, but the lookup by either name answers 5: the long
  // name of the earlier entry wins.
  EXPECT_EQ(labels.GetEnumValueFromName(other, "same"), 5);
  EXPECT_EQ(labels.GetEnumValueFromShortName(other, "same"), 6);

  // Built-in labels never change.
  EXPECT_FALSE(Set(labels, 62, {{0}, {"x"}, {"y"}}));
  EXPECT_EQ(labels.GetEnumShortName(62, 0), "p401");
}

// An empty list is refused. A second entry for value 0 is ignored, so the count stays 1. For a
// kind that already has labels the call returns true and empties the list, yet the old text "p401"
// remains: true does not mean that the list was taken.
TEST_F(ModuleTest, RegisterEnumInfosKeepsTheFirstList) {
  lexo::labels::CEnumExtraInfos list;
  EXPECT_FALSE(labels.RegisterEnumInfos(62, list));
  list.AddInfo(0, "s", "l");
  list.AddInfo(0, "s2", "l2");
  EXPECT_EQ(list.GetCount(), 1u);
  EXPECT_TRUE(labels.RegisterEnumInfos(62, list));
  EXPECT_FALSE(list.HasInfos());  // emptied for the next kind
  EXPECT_EQ(labels.GetEnumShortName(62, 0), "p401");
}

TEST(LabelsWithoutDataKinds, NothingIsLabelledOrSettable) {
  // A data-kind table that was never started (it registers nothing here, so
  // it needs no label manager of its own).
  lexo::MemoryPackEnv env;
  lexo::translate::CRegistry registry;
  lexo::data::CDataManager data(registry);
  // The label manager is given a pointer to data, and data is built on registry, so they are
  // declared in that order and destroyed in reverse.
  lexo::labels::CLabelManager unloaded(env, &data);
  EXPECT_FALSE(data.IsLoaded());
  CArray<int, int> values;
  values.Add(1);
  CArray<CString, const CString&> names;
  names.Add("a");
  // The three lists have equal length and are not empty, so the refusal does not come from their
  // shape. Kind 135 does have labels in a started module.
  EXPECT_FALSE(unloaded.SetEnumInfos(135, values, names, names));
  EXPECT_EQ(unloaded.GetEnumValueFromShortName(135, ""), 0);
  EXPECT_TRUE(unloaded.CheckEnumInfos());
  EXPECT_EQ(unloaded.GetCount(), 0u);
}

}  // namespace
