// The library's text rules for narrow strings: comparison ignoring letter
// case, upper-casing and white-space trimming. On Linux text is UTF-8; a byte
// that is not part of a valid UTF-8 sequence is kept and compared as itself.
// On Windows text is in the ANSI code page and the case rules are the
// system's for that code page (Text.cpp and TextWin.cpp).

#ifndef LEXO_PLATFORM_TEXT_H_
#define LEXO_PLATFORM_TEXT_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace lexo {
namespace text {

// Whether a and b are equal when letter case is ignored (simple, one code
// point to one code point, Unicode case mapping; on Windows: equal once both
// are upper-cased).
bool EqualsNoCase(const std::string& a, const std::string& b);

// A key for s under the comparison above: FoldKey(a) == FoldKey(b) exactly
// when EqualsNoCase(a, b), so hash tables of folded keys find what a scan
// with EqualsNoCase finds.
std::string FoldKey(const std::string& s);
// A hash of FoldKey(s): equal for strings equal ignoring case, computed
// without building the key and without allocating.
size_t FoldHash(const std::string& s);
// EqualsNoCase(a, b), for hash tables of folded keys that compare every
// candidate their hash found: ASCII text is compared eight bytes at a time.
bool SameFoldKey(const std::string& a, const std::string& b);

// A fold key made in place, for lookups that fold their argument once: the
// key of a name of up to kInlineSize / 2 bytes stays in the object itself (on
// the stack), a longer one goes to the heap.
class FoldBuffer {
 public:
  static constexpr size_t kInlineSize = 256;

  FoldBuffer() = default;
  FoldBuffer(const FoldBuffer&) = delete;
  FoldBuffer& operator=(const FoldBuffer&) = delete;

  std::string_view View() const { return {m_data, m_size}; }

  // Room for n bytes, the contents dropped (for the fold functions).
  char* Reset(size_t n) {
    m_size = 0;
    if (n > m_capacity) {
      m_heap.reset(new char[n]);  // not zeroed: the fold writes what it uses
      m_data = m_heap.get();
      m_capacity = n;
    }
    return m_data;
  }
  void SetSize(size_t n) { m_size = n; }

 private:
  char m_inline[kInlineSize];
  std::unique_ptr<char[]> m_heap;
  char* m_data = m_inline;
  size_t m_capacity = kInlineSize;
  size_t m_size = 0;
};

// Makes key hold FoldKey(s) (s must not lie in key itself). On Linux nothing
// is allocated for a text of up to kInlineSize / 2 bytes.
void FoldKeyInto(std::string_view s, FoldBuffer& key);

// For ASCII text s: FoldKeyInto(s, key), returning HashFoldKey of the key,
// in one pass.
size_t FoldAsciiKeyInto(std::string_view s, FoldBuffer& key);

// FoldKeyInto(s, key), returning HashFoldKey of the key, in one pass: the
// key is hashed as it is written.
size_t FoldHashedKeyInto(std::string_view s, FoldBuffer& key);

// The hash of a key already folded: HashFoldKey(FoldKey(s)) == FoldHash(s),
// so that a stored name can keep its key and hash, and a lookup fold its
// argument once (FoldKeyInto), hash the key and compare keys bytewise.
size_t HashFoldKey(std::string_view key);

// s with every letter in upper case (simple Unicode mapping: "é" -> "É"; on
// Windows the system's upper-casing of the ANSI code page).
std::string ToUpper(const std::string& s);
// Makes out hold ToUpper(s) (s must not lie in out itself), without a string
// of its own: for a caller that only reads it or copies it where it keeps it.
void ToUpperInto(std::string_view s, FoldBuffer& out);

// Whether a text's upper-case form always has the text's own key
// (FoldKey(ToUpper(s)) == FoldKey(s)), so that an index may file a name's
// upper-case spelling under the name's key without folding it: so under the
// Linux rules, as the case table test checks for every text it reads; not
// relied on for the system's rules on Windows.
#if defined(_WIN32)
inline constexpr bool kUpperKeepsKey = false;
#else
inline constexpr bool kUpperKeepsKey = true;
#endif

// White space as the C library defines it: space, \t, \n, \v, \f, \r.
bool IsSpace(char c);
void TrimLeft(std::string& s);
void TrimRight(std::string& s);

}  // namespace text
}  // namespace lexo

#endif  // LEXO_PLATFORM_TEXT_H_
