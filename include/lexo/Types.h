// Value types that cross the Lexo interfaces: a narrow string and growable
// arrays. They are defined entirely here, so a host needs nothing from the
// library but GetLexoAPI. Text is UTF-8 on Linux, the ANSI code page on
// Windows. Comparisons here are case-sensitive; the library applies its own
// case rules (ignoring case, upper-casing) internally.

#ifndef LEXO_TYPES_H_
#define LEXO_TYPES_H_

#include <cstring>
#include <string>
#include <utility>
#include <vector>

// A narrow string value. Returned strings are new values owned by the caller.
class CString {
 public:
  CString() = default;
  CString(const char* text) : m_str(text != nullptr ? text : "") {}  // NOLINT: implicit, as hosts expect
  CString(const char* text, int length)
      : m_str(text != nullptr && length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string()) {}
  CString(const std::string& text) : m_str(text) {}        // NOLINT
  CString(std::string&& text) : m_str(std::move(text)) {}  // NOLINT

  // Length in bytes.
  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  // The text, terminated by a NUL, valid while this string is unchanged.
  const char* GetString() const { return m_str.c_str(); }
  operator const char*() const { return m_str.c_str(); }  // NOLINT
  const std::string& GetStdString() const { return m_str; }

  // Case-sensitive comparison by unsigned bytes: <0, 0 or >0.
  int Compare(const char* text) const { return std::strcmp(m_str.c_str(), text != nullptr ? text : ""); }

  // The byte at index; 0 when the index is out of range.
  char GetAt(int index) const { return index >= 0 && index < GetLength() ? m_str[static_cast<size_t>(index)] : '\0'; }
  // Byte index of the first occurrence of text at or after start; -1 if none.
  int Find(const char* text, int start = 0) const {
    if (text == nullptr || start < 0 || start > GetLength()) return -1;
    const size_t pos = m_str.find(text, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
  }

  CString& operator+=(const CString& other) {
    m_str += other.m_str;
    return *this;
  }
  friend CString operator+(CString a, const CString& b) { return a += b; }

  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator==(const CString& a, const char* b) { return a.Equals(b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator==(const char* a, const CString& b) { return b.Equals(a); }
  friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

 private:
  // Whether Compare(text) is 0 (the text up to its first NUL equals text),
  // lengths compared first: a literal's length is known where it is inlined.
  bool Equals(const char* text) const {
    if (text == nullptr) text = "";
    const size_t size = std::strlen(text);
    return size <= m_str.size() && std::memcmp(m_str.data(), text, size) == 0 &&
           (size == m_str.size() || m_str[size] == '\0');
  }

  std::string m_str;
};

// A growable array of TYPE; ARG_TYPE is how Add takes its argument.
template <class TYPE, class ARG_TYPE>
class CArray {
 public:
  int GetSize() const { return static_cast<int>(m_items.size()); }
  int GetCount() const { return GetSize(); }
  bool IsEmpty() const { return m_items.empty(); }

  // The element at index; a default TYPE when the index is out of range.
  TYPE GetAt(int index) const { return index >= 0 && index < GetSize() ? m_items[static_cast<size_t>(index)] : TYPE(); }
  void SetAt(int index, ARG_TYPE value) {
    if (index >= 0 && index < GetSize()) m_items[static_cast<size_t>(index)] = value;
  }
  // Unchecked access, as for a plain array.
  TYPE& operator[](int index) { return m_items[static_cast<size_t>(index)]; }
  const TYPE& operator[](int index) const { return m_items[static_cast<size_t>(index)]; }

  // Appends value; returns its index.
  int Add(ARG_TYPE value) {
    m_items.push_back(value);
    return GetSize() - 1;
  }
  // Grows with default elements or shrinks to size elements (none if < 0).
  void SetSize(int size) { m_items.resize(size > 0 ? static_cast<size_t>(size) : 0); }
  // Removes count elements from index, as far as they exist.
  void RemoveAt(int index, int count = 1) {
    if (index < 0 || count <= 0 || index >= GetSize()) return;
    const int end = count > GetSize() - index ? GetSize() : index + count;
    m_items.erase(m_items.begin() + index, m_items.begin() + end);
  }
  const TYPE* GetData() const { return m_items.data(); }
  TYPE* GetData() { return m_items.data(); }
  // Removes every element and releases the storage.
  void RemoveAll() { std::vector<TYPE>().swap(m_items); }

 private:
  std::vector<TYPE> m_items;
};

// A growable array of unsigned int.
class CUIntArray : public CArray<unsigned int, unsigned int> {};

#endif  // LEXO_TYPES_H_
