/*
 * Pins down the edge behaviour of the string and array types. Null text counts as an empty string,
 * and array reads outside the range give zero.
 */
#include "lexo/Types.h"

#include <gtest/gtest.h>

namespace {

TEST(TypesTest, CStringValue) {
  const CString empty(nullptr);
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.Compare(nullptr), 0);
  const CString text = CString("Vit") + "Fond";
  EXPECT_EQ(text, "VitFond");
  EXPECT_EQ("VitFond", text);
  EXPECT_NE(text, CString("vitfond"));             // case-sensitive
  EXPECT_LT(CString("Zulu").Compare("alpha"), 0);  // byte order: capitals first
  // 0xC3 is 195 as an unsigned byte, above 'z' at 122; as a signed char it would be negative and
  // sort first.
  EXPECT_GT(CString("\xc3\xa9").Compare("z"), 0);  // unsigned bytes
  EXPECT_EQ(text.GetLength(), 7);
  EXPECT_EQ(text.Find("Fond"), 3);
  // The match starts at 3, so a search from 4 misses it; a start past the end is a miss too.
  EXPECT_EQ(text.Find("Fond", 4), -1);
  EXPECT_EQ(text.Find("x", 99), -1);
  EXPECT_EQ(text.GetAt(-1), '\0');
  EXPECT_EQ(CString("ab\0cd", 5).GetLength(), 5);
}

// Equality with a C text answers what Compare answers: the string up to its
// first NUL against the text.
TEST(TypesTest, CStringEqualsTextAsCompare) {
  const struct {
    CString string;
    const char* text;
  } cases[] = {
      {CString("---"), "---"},
      {CString("---"), "--"},
      {CString("--"), "---"},
      {CString("ab\0cd", 5), "ab"},
      {CString("ab\0cd", 5), "abcd"},
      {CString("ab\0", 3), "ab"},
      {CString(), ""},
      {CString(), nullptr},
      {CString("a"), nullptr},
      {CString("\xc3\xa9"), "\xc3\xa9"},
  };
  for (const auto& c : cases) {
    const bool same = c.string.Compare(c.text) == 0;
    EXPECT_EQ(c.string == c.text, same) << c.string.GetString() << " / " << (c.text ? c.text : "(null)");
    EXPECT_EQ(c.text == c.string, same);
    EXPECT_EQ(c.string != c.text, !same);
  }
  // The loop only shows that the operators agree with Compare; these two fix the answers
  // themselves.
  EXPECT_TRUE(CString("ab\0cd", 5) == "ab");
  EXPECT_FALSE(CString("--") == "---");
}

TEST(TypesTest, ArraysStayInRange) {
  CArray<int, int> values;
  for (int v : {1, 2, 3, 4}) values.Add(v);
  EXPECT_EQ(values.GetAt(4), 0);
  EXPECT_EQ(values.GetAt(-1), 0);
  values.SetAt(9, 7);  // ignored
  // Takes 2 and 3 out of {1, 2, 3, 4}, leaving {1, 4}. The later count of 100 stops at the end and
  // leaves {1}, and index -1 removes nothing.
  values.RemoveAt(1, 2);
  ASSERT_EQ(values.GetSize(), 2);
  EXPECT_EQ(values[1], 4);
  values.RemoveAt(1, 100);
  values.RemoveAt(-1);
  EXPECT_EQ(values.GetSize(), 1);
  values.RemoveAll();
  EXPECT_TRUE(values.IsEmpty());

  CUIntArray units;
  EXPECT_EQ(units.Add(7u), 0);
  EXPECT_EQ(units.Add(14u), 1);
  EXPECT_EQ(units.GetAt(1), 14u);
}

}  // namespace
