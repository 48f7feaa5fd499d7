#include "pe/ResourceStringBlock.h"

#include <memory>

#include "pe/ResourceBytes.h"
#include "text/Utf8.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LEXO_DECODE_SSE2 1
#else
#define LEXO_DECODE_SSE2 0
#endif

namespace lexo {
namespace platform {

namespace {

namespace utf8 = text::utf8;

// How many code units of a string of `length` units are decoded for
// max_chars characters: each character takes at most two, so never more
// than the string holds.
uint64_t UnitsWanted(uint64_t length, size_t max_chars) {
  return max_chars < length / 2 + 1 ? static_cast<uint64_t>(max_chars) * 2 : length;
}

// How many of the first `limit` units at raw are ASCII characters other than
// U+0000: eight units at a time where the processor has SSE2 (every x86-64),
// one at a time elsewhere and for the rest.
uint64_t AsciiRun(const unsigned char* raw, uint64_t limit) {
  uint64_t i = 0;
#if LEXO_DECODE_SSE2
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_set1_epi16(0x80);
  // As signed lanes, the units from 1 to 0x7F are those above 0 and below 0x80.
  const auto eight_ascii = [&](uint64_t at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + at * 2));
    return _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi16(v, zero), _mm_cmplt_epi16(v, top))) == 0xFFFF;
  };
  for (; i + 8 <= limit; i += 8) {
    if (!eight_ascii(i)) break;
  }
  // Past the last group of eight, the few units left, as the eight that end
  // them.
  if (i < limit && i + 8 > limit && limit >= 8 && eight_ascii(limit - 8)) i = limit;
#endif
  for (; i < limit; ++i) {
    const uint16_t unit = Le16(raw + i * 2);
    if (unit == 0 || unit >= 0x80) break;
  }
  return i;
}

// The low bytes of n ASCII units at raw into out.
void Narrow(const unsigned char* raw, uint64_t n, char* out) {
  uint64_t i = 0;
#if LEXO_DECODE_SSE2
  const auto eight = [&](uint64_t at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + at * 2));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(v, v));
  };
  for (; i + 8 <= n; i += 8) eight(i);
  // The last few, as the eight that end them.
  if (i < n && n >= 8) {
    eight(n - 8);
    return;
  }
#endif
  for (; i < n; ++i) out[i] = static_cast<char>(raw[i * 2]);
}

// Texts of up to this many characters are written on the stack and copied
// once into their string.
constexpr uint64_t kStackChars = 320;

}  // namespace

std::string DecodeUtf16(const unsigned char* raw, uint64_t units, size_t max_chars) {
  // Every character takes at least one unit and at most four bytes, so the
  // text has room in four bytes for each character it may take: on the stack
  // for most texts.
  const uint64_t limit = units < max_chars ? units : static_cast<uint64_t>(max_chars);
  char stack[kStackChars * 4];
  std::unique_ptr<char[]> heap;
  char* const text = limit <= kStackChars ? stack : (heap.reset(new char[limit * 4]), heap.get());
  // Most texts are ASCII: the run of ASCII units before the first other one
  // (or U+0000, or max_chars of them) is found and narrowed in bulk; then
  // the characters after it, up to the first U+0000 and at most max_chars,
  // one by one. An unpaired surrogate becomes U+FFFD.
  const uint64_t ascii = AsciiRun(raw, limit);
  Narrow(raw, ascii, text);
  char* o = text + ascii;
  uint64_t i = ascii;
  for (uint64_t chars = ascii; i < units && chars < max_chars; ++chars) {
    uint32_t cp = Le16(raw + i * 2);
    if (cp == 0) break;
    ++i;
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
      continue;
    }
    if (cp < 0x800) {
      o[0] = static_cast<char>(0xC0 | (cp >> 6));
      o[1] = static_cast<char>(0x80 | (cp & 0x3F));
      o += 2;
      continue;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      const uint32_t next = cp <= 0xDBFF && i < units ? Le16(raw + i * 2) : 0;
      if ((next & 0xFC00) == 0xDC00) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      } else {
        cp = 0xFFFD;
      }
    }
    o += utf8::Encode(cp, o);
  }
  return std::string(text, static_cast<size_t>(o - text));
}

ResourceReason ReadBlockString(const unsigned char* data, uint64_t size, uint32_t index, size_t max_chars,
                               std::string* text) {
  text->clear();
  uint64_t pos = 0;
  for (uint32_t i = 0; i < index; ++i) {
    if (size - pos < 2) return ResourceReason::kTruncatedBlock;
    pos += 2 + uint64_t{Le16(data + pos)} * 2;
    if (pos > size) return ResourceReason::kTruncatedBlock;
  }
  if (size - pos < 2) return ResourceReason::kTruncatedBlock;
  const uint64_t length = Le16(data + pos);
  pos += 2;
  if (length * 2 > size - pos) return ResourceReason::kTruncatedBlock;
  if (length != 0) *text = DecodeUtf16(data + pos, UnitsWanted(length, max_chars), max_chars);
  return ResourceReason::kNone;
}

void LocateBlockStrings(const unsigned char* data, uint64_t size, uint32_t* starts) {
  uint64_t pos = 0;
  uint32_t i = 0;
  for (; i < kStringsPerBlock; ++i) {
    const uint64_t length = size - pos < 2 ? 0 : Le16(data + pos);
    if (size - pos < 2 || length * 2 > size - pos - 2) break;
    starts[i] = static_cast<uint32_t>(pos);
    pos += 2 + length * 2;
  }
  for (; i < kStringsPerBlock; ++i) starts[i] = kNoString;
}

std::string DecodeBlockString(const unsigned char* at, size_t max_chars) {
  const uint64_t length = Le16(at);
  return length == 0 ? std::string() : DecodeUtf16(at + 2, UnitsWanted(length, max_chars), max_chars);
}

ResourceReason ParseStringBlock(const unsigned char* data, uint64_t size, size_t max_chars,
                                std::vector<std::string>* strings, uint32_t* first_truncated) {
  // Each string made in its place; those past a cut stay empty.
  strings->clear();
  strings->reserve(kStringsPerBlock);
  ResourceReason reason = ResourceReason::kNone;
  uint64_t pos = 0;
  for (uint32_t i = 0; i < kStringsPerBlock; ++i) {
    const uint64_t length = size - pos < 2 ? 0 : Le16(data + pos);
    if (size - pos < 2 || length * 2 > size - pos - 2) {
      if (first_truncated != nullptr) *first_truncated = i;
      reason = ResourceReason::kTruncatedBlock;
      break;
    }
    pos += 2;
    if (length != 0) {
      strings->push_back(DecodeUtf16(data + pos, UnitsWanted(length, max_chars), max_chars));
    } else {
      strings->emplace_back();
    }
    pos += length * 2;
  }
  strings->resize(kStringsPerBlock);
  return reason;
}

}  // namespace platform
}  // namespace lexo
