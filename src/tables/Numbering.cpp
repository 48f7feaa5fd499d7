#include "tables/Numbering.h"

#include <cstdint>

namespace lexo {
namespace tables {
namespace {

bool IsUnused(int kind) {
  for (int unused : kUnusedTypes) {
    if (unused == kind) return true;
  }
  return false;
}

// Steps with wrap-around, so that a host passing INT_MAX or INT_MIN gets a
// defined answer.
int Step(int& type, int delta) {
  do {
    type = static_cast<int>(static_cast<uint32_t>(type) + static_cast<uint32_t>(delta));
  } while (IsUnused(type));
  const int reached = type;
  if (type < kFirstType || type > kLastType) type = kDataTypeEnd;
  return reached;
}

// Kind of secondary number n at index n - 1.
constexpr int kSecondary[40] = {1,  2,  3,  4,  5,  6,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                21, 22, 23, 24, 56, 57, 37, 40, 41, 52, 25, 26, 27, 73, 29, 4,  59, 60, 61, 62};

}  // namespace

int GetNextType(int& type) { return Step(type, 1); }
int GetPreviousType(int& type) { return Step(type, -1); }

int GetTypeFromSecondaryNumber(int number) {
  return number >= 1 && number <= 40 ? kSecondary[number - 1] : kDataTypeEnd;
}

int GetSecondaryNumberFromType(int kind) {
  // Kinds 4 and 6 carry two numbers each; the inverse gives 4 and 7.
  if (kind == 4) return 4;
  if (kind == 6) return 7;
  for (int n = 1; n <= 40; ++n) {
    if (kSecondary[n - 1] == kind) return n;
  }
  return 1;
}

bool HasSecondaryNumber(int kind) {
  for (int k : kSecondary) {
    if (k == kind) return true;
  }
  return false;
}

}  // namespace tables
}  // namespace lexo
