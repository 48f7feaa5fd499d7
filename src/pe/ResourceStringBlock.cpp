#include "pe/ResourceStringBlock.h"

#include <cstring>

#include "pe/ResourceBytes.h"
#include "text/Utf8.h"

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

// Whether the four code units at raw are ASCII other than U+0000: what most
// texts are made of, counted and copied four at a time.
// (Read as one word: a unit is ASCII when its high nine bits are clear, and
// not U+0000 when adding 0x7FFF sets its top bit. On a big-endian machine no
// word passes, and the units go one by one.)
bool FourAscii(const unsigned char* raw) {
  uint64_t word;
  std::memcpy(&word, raw, sizeof word);
  constexpr uint64_t kTop = 0x8000800080008000;
  return (word & 0xFF80FF80FF80FF80) == 0 && ((word + 0x7FFF7FFF7FFF7FFF) & kTop) == kTop;
}

}  // namespace

std::string DecodeUtf16(const unsigned char* raw, uint64_t units, size_t max_chars) {
  // Two passes: the UTF-8 length of the characters taken (up to the first
  // U+0000, at most max_chars), then the text written into a string of
  // exactly that length. An unpaired surrogate becomes U+FFFD. Runs of ASCII
  // go four units at a time; the other characters one at a time, up to the
  // next two ASCII ones, so that a text mostly outside ASCII pays little for
  // the runs.
  size_t bytes = 0;
  uint64_t end = 0;
  size_t chars = 0;
  bool ended = false;  // at U+0000
  while (!ended && end < units && chars < max_chars) {
    while (units - end >= 4 && max_chars - chars >= 4 && FourAscii(raw + end * 2)) {
      end += 4;
      bytes += 4;
      chars += 4;
    }
    while (end < units && chars < max_chars) {
      const uint32_t unit = Le16(raw + end * 2);
      if (unit == 0) {
        ended = true;
        break;
      }
      ++end;
      ++chars;
      if (unit < 0x80) {
        bytes += 1;
        if (end < units && Le16(raw + end * 2) < 0x80) break;  // a run may follow
        continue;
      }
      if (unit < 0x800) {
        bytes += 2;
      } else if (unit >= 0xD800 && unit <= 0xDBFF && end < units && (Le16(raw + end * 2) & 0xFC00) == 0xDC00) {
        bytes += 4;
        ++end;
      } else {
        bytes += 3;
      }
    }
  }
  std::string out(bytes, '\0');
  char* o = out.data();
  uint64_t i = 0;
  while (i < end) {
    while (end - i >= 4 && FourAscii(raw + i * 2)) {
      for (int k = 0; k < 4; ++k) o[k] = static_cast<char>(raw[(i + k) * 2]);
      o += 4;
      i += 4;
    }
    while (i < end) {
      uint32_t cp = Le16(raw + i * 2);
      ++i;
      if (cp < 0x80) {
        *o++ = static_cast<char>(cp);
        if (i < end && Le16(raw + i * 2) < 0x80) break;
        continue;
      }
      if (cp >= 0xD800 && cp <= 0xDFFF) {
        const uint32_t next = cp <= 0xDBFF && i < end ? Le16(raw + i * 2) : 0;
        if ((next & 0xFC00) == 0xDC00) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
          ++i;
        } else {
          cp = 0xFFFD;
        }
      }
      o += utf8::Encode(cp, o);
    }
  }
  return out;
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
