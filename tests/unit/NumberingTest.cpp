/*
 * Checks the numbering of data kinds: stepping forwards and backwards through the catalogue with
 * its gaps, and the mapping between kinds and their secondary numbers in both directions. The
 * expected lists are written out here, independently of the functions under test.
 */
#include "tables/Numbering.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace lexo::tables;

// 144 numbers less four gaps make 140 kinds.
std::vector<int> Catalogue() {
  std::vector<int> kinds;
  for (int k = 1; k <= 144; ++k) {
    if (k != 38 && k != 47 && k != 48 && k != 49) kinds.push_back(k);
  }
  return kinds;
}

TEST(NumberingTest, WalksVisitTheCatalogueBothWays) {
  std::vector<int> forward;
  // GetNextType changes kind through its reference; the loop ends because stepping past the last
  // kind sets it to kDataTypeEnd.
  for (int kind = kFirstType; kind != kDataTypeEnd; GetNextType(kind)) forward.push_back(kind);
  EXPECT_EQ(forward, Catalogue());

  std::vector<int> backward;
  for (int kind = kLastType; kind != kDataTypeEnd; GetPreviousType(kind)) backward.insert(backward.begin(), kind);
  EXPECT_EQ(backward, Catalogue());
}

// Result and variable part ways outside the catalogue: from 144 the next step returns 145 but sets
// the variable to 32000. Within it they agree, as 37 to 39 over the gap. At INT_MAX the result
// wraps to INT_MIN.
TEST(NumberingTest, StepResultsAndVariable) {
  struct Case {
    int from;
    bool next;
    int result;
    int variable;
  };
  const Case cases[] = {
      {37, true, 39, 39},
      {46, true, 50, 50},
      {50, false, 46, 46},
      {39, false, 37, 37},
      {144, true, 145, 32000},
      {32000, true, 32001, 32000},
      {0, true, 1, 1},
      {-1, true, 0, 32000},
      {1, false, 0, 32000},
      {32000, false, 31999, 32000},
      {-5, false, -6, 32000},
      {145, false, 144, 144},
      {INT_MAX, true, INT_MIN, 32000},
      {INT_MIN, false, INT_MAX, 32000},
  };
  for (const Case& c : cases) {
    int variable = c.from;
    const int result = c.next ? GetNextType(variable) : GetPreviousType(variable);
    EXPECT_EQ(result, c.result) << c.from << (c.next ? " next" : " previous");
    EXPECT_EQ(variable, c.variable) << c.from << (c.next ? " next" : " previous");
  }
}

TEST(NumberingTest, SecondaryNumbers) {
  // Entry 0 is filler, as numbers start at 1.
  const int expected[41] = {0,  1,  2,  3,  4,  5,  6,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                            21, 22, 23, 24, 56, 57, 37, 40, 41, 52, 25, 26, 27, 73, 29, 4,  59, 60, 61, 62};
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(GetTypeFromSecondaryNumber(n), expected[n]) << n;
  for (int n : {0, 41, -1, INT_MIN, INT_MAX}) EXPECT_EQ(GetTypeFromSecondaryNumber(n), kDataTypeEnd) << n;

  EXPECT_EQ(GetSecondaryNumberFromType(4), 4);
  // Kind 6 has the numbers 6 and 7 and answers the later; kind 4 has 4 and 36 and answers the
  // earlier.
  EXPECT_EQ(GetSecondaryNumberFromType(6), 7);
  EXPECT_EQ(GetSecondaryNumberFromType(56), 25);
  EXPECT_EQ(GetSecondaryNumberFromType(62), 40);
  // Kinds without a number answer 1, which is also a valid number; HasSecondaryNumber tells them
  // apart.
  for (int kind : {7, 28, 30, 38, 74, 144, 32000, -1}) EXPECT_EQ(GetSecondaryNumberFromType(kind), 1) << kind;

  int with = 0;
  for (int kind = -10; kind <= 200; ++kind) with += HasSecondaryNumber(kind) ? 1 : 0;
  // 40 numbers, with kinds 4 and 6 each used twice, leave 38 kinds.
  EXPECT_EQ(with, 38);
  EXPECT_TRUE(HasSecondaryNumber(1));
  EXPECT_TRUE(HasSecondaryNumber(73));
  EXPECT_FALSE(HasSecondaryNumber(7));
  EXPECT_FALSE(HasSecondaryNumber(144));
}

}  // namespace
