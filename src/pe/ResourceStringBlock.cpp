#include "pe/ResourceStringBlock.h"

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

}  // namespace

std::string DecodeUtf16(const unsigned char* raw, uint64_t units, size_t max_chars) {
  // Two passes: the UTF-8 length of the characters taken (up to the first
  // U+0000, at most max_chars), then the text written into a string of
  // exactly that length. An unpaired surrogate becomes U+FFFD.
  size_t bytes = 0;
  uint64_t end = 0;
  for (size_t chars = 0; end < units && chars < max_chars; ++chars) {
    const uint32_t unit = Le16(raw + end * 2);
    if (unit == 0) break;
    ++end;
    if (unit < 0x80) {
      bytes += 1;
    } else if (unit < 0x800) {
      bytes += 2;
    } else if (unit >= 0xD800 && unit <= 0xDBFF && end < units && (Le16(raw + end * 2) & 0xFC00) == 0xDC00) {
      bytes += 4;
      ++end;
    } else {
      bytes += 3;
    }
  }
  std::string out(bytes, '\0');
  char* o = out.data();
  if (bytes == end) {  // ASCII only, as most texts are: one byte a unit
    for (uint64_t i = 0; i < end; ++i) o[i] = static_cast<char>(raw[i * 2]);
    return out;
  }
  for (uint64_t i = 0; i < end; ++i) {
    uint32_t cp = Le16(raw + i * 2);
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
      continue;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      const uint32_t next = cp <= 0xDBFF && i + 1 < end ? Le16(raw + (i + 1) * 2) : 0;
      if ((next & 0xFC00) == 0xDC00) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      } else {
        cp = 0xFFFD;
      }
    }
    o += utf8::Encode(cp, o);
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
