// The Linux text rules computed directly with utf8proc, unit by unit: the
// reference that the library's generated case table must reproduce. Used by
// the exhaustive case table test and the text rules fuzz target.

#ifndef LEXO_TESTS_CASE_REFERENCE_H_
#define LEXO_TESTS_CASE_REFERENCE_H_

#include <utf8proc.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lexo {
namespace reference {

// A unit is a code point, or a byte that utf8proc does not read as part of a
// valid sequence, as 0x110000 + the byte.
constexpr int32_t kStrayByteBase = 0x110000;

inline std::vector<int32_t> Units(const std::string& s) {
  std::vector<int32_t> units;
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
  for (size_t pos = 0; pos < s.size();) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(p + pos, static_cast<utf8proc_ssize_t>(s.size() - pos), &cp);
    if (n <= 0) {
      units.push_back(kStrayByteBase + p[pos]);
      ++pos;
    } else {
      units.push_back(cp);
      pos += static_cast<size_t>(n);
    }
  }
  return units;
}

// ASCII folds A-Z only; every other code point to the lower case of its
// upper case.
inline int32_t Fold(int32_t unit) {
  if (unit >= kStrayByteBase) return unit;
  if (unit < 0x80) return (unit >= 'A' && unit <= 'Z') ? unit + ('a' - 'A') : unit;
  return utf8proc_tolower(utf8proc_toupper(unit));
}

inline std::vector<int32_t> FoldedUnits(const std::string& s) {
  std::vector<int32_t> units = Units(s);
  for (int32_t& unit : units) unit = Fold(unit);
  return units;
}

inline bool EqualsNoCase(const std::string& a, const std::string& b) { return FoldedUnits(a) == FoldedUnits(b); }

inline void AppendUtf8(int32_t cp, std::string& out) {
  utf8proc_uint8_t buf[4];
  const utf8proc_ssize_t n = utf8proc_encode_char(cp, buf);
  out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

// Folded code points in UTF-8, a stray byte as 0xFF and the byte.
inline std::string FoldKey(const std::string& s) {
  std::string key;
  for (const int32_t unit : FoldedUnits(s)) {
    if (unit >= kStrayByteBase) {
      key.push_back('\xFF');
      key.push_back(static_cast<char>(unit - kStrayByteBase));
    } else {
      AppendUtf8(unit, key);
    }
  }
  return key;
}

// ASCII raises a-z only; a stray byte passes unchanged.
inline std::string ToUpper(const std::string& s) {
  std::string out;
  for (const int32_t unit : Units(s)) {
    if (unit >= kStrayByteBase) {
      out.push_back(static_cast<char>(unit - kStrayByteBase));
    } else if (unit < 0x80) {
      out.push_back(static_cast<char>((unit >= 'a' && unit <= 'z') ? unit - ('a' - 'A') : unit));
    } else {
      AppendUtf8(utf8proc_toupper(unit), out);
    }
  }
  return out;
}

}  // namespace reference
}  // namespace lexo

#endif  // LEXO_TESTS_CASE_REFERENCE_H_
