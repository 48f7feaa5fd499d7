// A hash index from names to the entry a scan would find first.
//
// Tables that answer "the first entry, in their own order, whose name equals
// this one" keep one of these per name they search. Each slot holds a name
// (by pointer into the table, which never moves or changes its entries), the
// preferred value among the entries carrying that name, and the name's hash.
// Names compare exactly or ignoring case (the library's case rule, through
// its fold key); either way a lookup costs one hash and a probe, whatever
// the size of the table.

#ifndef LEXO_CORE_NAME_INDEX_H_
#define LEXO_CORE_NAME_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace lexo {

enum class NameMatch { kExact, kNoCase };

// Prefer(a, b): whether value a wins over value b when both carry the name;
// the scan order of the table (the lower number, the lower key).
template <class Value, class Prefer = std::less<Value>>
class CNameIndex {
 public:
  explicit CNameIndex(NameMatch match) : m_match(match) {}

  // Adding takes two steps, so that nothing can fail once the table itself
  // has changed: Prepare (which may allocate) makes room for one more name
  // and gives its hash; Insert then adds value under *name, keeping the
  // preferred of the two values when the name is already there (under the
  // comparison of this index).
  uint32_t Prepare(const std::string& name) {
    if ((m_used + 1) * 4 > m_slots.size() * 3) Grow(m_slots.empty() ? 16 : m_slots.size() * 2);
    return Hash(name);
  }

  // Makes room for count names in all, so that filling a table of known size
  // does not grow the index step by step.
  void Reserve(size_t count) {
    size_t size = m_slots.empty() ? 16 : m_slots.size();
    while (count * 4 > size * 3) size *= 2;
    if (size > m_slots.size()) Grow(size);
  }

  void Insert(const std::string* name, Value value, uint32_t hash) noexcept {
    for (size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
      Slot& slot = m_slots[i];
      if (slot.name == nullptr) {
        slot = Slot{name, value, hash};
        ++m_used;
        return;
      }
      if (slot.hash == hash && Same(*slot.name, *name)) {
        if (Prefer()(value, slot.value)) slot = Slot{name, value, hash};
        return;
      }
    }
  }

  // Both steps at once, where a failure cannot leave the table half changed.
  void Insert(const std::string* name, Value value) { Insert(name, value, Prepare(*name)); }

  // The value kept for name, or null.
  const Value* Find(const std::string& name) const {
    if (m_used == 0) return nullptr;
    // A few names are compared faster than one is hashed.
    if (m_used <= kCompareBelow) {
      for (const Slot& slot : m_slots) {
        if (slot.name != nullptr && Same(*slot.name, name)) return &slot.value;
      }
      return nullptr;
    }
    const uint32_t hash = Hash(name);
    for (size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
      const Slot& slot = m_slots[i];
      if (slot.name == nullptr) return nullptr;
      if (slot.hash == hash && Same(*slot.name, name)) return &slot.value;
    }
  }

 private:
  static constexpr size_t kCompareBelow = 4;

  struct Slot {
    const std::string* name;  // null: free
    Value value;
    uint32_t hash;
  };

  uint32_t Hash(const std::string& name) const {
    const uint64_t h = m_match == NameMatch::kExact ? std::hash<std::string_view>()(name) : text::FoldHash(name);
    return static_cast<uint32_t>(h ^ (h >> 32));
  }

  bool Same(const std::string& a, const std::string& b) const {
    return m_match == NameMatch::kExact ? a == b : text::SameFoldKey(a, b);
  }

  void Grow(size_t size) {
    std::vector<Slot> old(size, Slot{nullptr, Value(), 0});
    old.swap(m_slots);
    for (const Slot& slot : old) {
      if (slot.name == nullptr) continue;
      size_t i = slot.hash & (m_slots.size() - 1);
      while (m_slots[i].name != nullptr) i = (i + 1) & (m_slots.size() - 1);
      m_slots[i] = slot;
    }
  }

  NameMatch m_match;
  std::vector<Slot> m_slots;  // a power of two in size, at most three quarters used
  size_t m_used = 0;
};

}  // namespace lexo

#endif  // LEXO_CORE_NAME_INDEX_H_
