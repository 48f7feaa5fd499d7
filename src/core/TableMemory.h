// Storage for the slots of hash tables that grow by doubling in place.
//
// A table of millions of slots that doubled into a fresh block would fault
// in every page of the new block and give back every page of the old one at
// each growth. Grown in place instead, a large block keeps its pages (the
// system moves them when the block moves) and only the new half is fresh,
// fetched from the system at once rather than a fault per page.

#ifndef LEXO_CORE_TABLE_MEMORY_H_
#define LEXO_CORE_TABLE_MEMORY_H_

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace lexo {

// Raw storage for tables. Blocks of kLargeTable bytes and more come from
// the C heap, which can grow them in place; smaller ones from operator new.
// Each throws std::bad_alloc and leaves the block as it was on failure.
inline constexpr size_t kLargeTable = size_t{1} << 20;
void* AllocateTableMemory(size_t bytes);
// The block p of bytes, grown to newBytes with its contents kept.
void* GrowTableMemory(void* p, size_t bytes, size_t newBytes);
void FreeTableMemory(void* p, size_t bytes) noexcept;

// A number of T (trivially copyable, all bits zero being the empty value).
template <class T>
class CTableArray {
  static_assert(std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value,
                "slots are copied as bytes");

 public:
  CTableArray() = default;
  explicit CTableArray(size_t size) : m_data(static_cast<T*>(AllocateTableMemory(size * sizeof(T)))), m_size(size) {
    std::memset(static_cast<void*>(m_data), 0, size * sizeof(T));
  }
  CTableArray(const CTableArray&) = delete;
  CTableArray& operator=(const CTableArray&) = delete;
  ~CTableArray() {
    if (m_data != nullptr) FreeTableMemory(m_data, m_size * sizeof(T));
  }

  void swap(CTableArray& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
  }
  // Grows to size, keeping the first size() elements; the others are zero.
  // Nothing changes if it fails.
  void Extend(size_t size) {
    T* const grown = static_cast<T*>(GrowTableMemory(m_data, m_size * sizeof(T), size * sizeof(T)));
    std::memset(static_cast<void*>(grown + m_size), 0, (size - m_size) * sizeof(T));
    m_data = grown;
    m_size = size;
  }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](size_t i) { return m_data[i]; }
  const T& operator[](size_t i) const { return m_data[i]; }
  const T* begin() const { return m_data; }
  const T* end() const { return m_data + m_size; }

 private:
  T* m_data = nullptr;
  size_t m_size = 0;
};

}  // namespace lexo

#endif  // LEXO_CORE_TABLE_MEMORY_H_
