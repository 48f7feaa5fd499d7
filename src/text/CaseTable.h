// The simple case mapping of the Linux text rules (Text.cpp), as a two-stage
// table generated at build time from utf8proc's data (tools/casegen), so that
// the library needs no Unicode library at run time.
//
// A code point cp below kCaseLimit lies in block kCaseBlockOf[cp >>
// kCaseBlockShift]; entry (block << kCaseBlockShift) | (cp & kCaseBlockMask) of
// kCaseEntries indexes kCaseDeltas, which says what to add to cp to fold it and
// to upper-case it. Identical blocks are stored once; delta 0 leaves the code
// point unchanged, as does every code point from kCaseLimit on.

#ifndef LEXO_PLATFORM_CASE_TABLE_H_
#define LEXO_PLATFORM_CASE_TABLE_H_

#include <cstdint>

namespace lexo {
namespace text {

constexpr unsigned kCaseBlockShift = 6;
constexpr uint32_t kCaseBlockMask = (1u << kCaseBlockShift) - 1;

struct CaseDelta {
  int32_t fold;   // to the folded form: upper-cased, then lower-cased
  int32_t upper;  // to the upper-case form
};

extern const uint32_t kCaseLimit;
extern const uint8_t kCaseBlockOf[];  // kCaseLimit >> kCaseBlockShift blocks
extern const uint8_t kCaseEntries[];  // the distinct blocks, one after the other
extern const CaseDelta kCaseDeltas[];

// The folds of the two-byte characters, U+0080 to U+07FF, without the table
// above: kFoldTwoByte[2 * cp] and the byte after it are the UTF-8 form of
// cp's fold, both 0 where the fold is not two bytes long (as for U+0130 and
// U+017F, which fold to ASCII) and for every cp below U+0080, which takes
// one byte (so that an overlong lead byte, 0xC0 or 0xC1, finds no fold).
constexpr uint32_t kTwoByteEnd = 0x800;
extern const uint8_t kFoldTwoByte[];  // 2 * kTwoByteEnd bytes
// The same for the upper-case forms: 0 0 where the upper-case form is not two
// bytes long (as for U+0131, which becomes "I", and U+0250, which takes three).
extern const uint8_t kUpperTwoByte[];  // 2 * kTwoByteEnd bytes

// The deltas of code point cp (any value: outside the table, none).
inline const CaseDelta& CaseDeltaOf(uint32_t cp) {
  if (cp >= kCaseLimit) return kCaseDeltas[0];
  const uint32_t block = kCaseBlockOf[cp >> kCaseBlockShift];
  return kCaseDeltas[kCaseEntries[(block << kCaseBlockShift) | (cp & kCaseBlockMask)]];
}

}  // namespace text
}  // namespace lexo

#endif  // LEXO_PLATFORM_CASE_TABLE_H_
