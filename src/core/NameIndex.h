// A hash index from names to the entry a scan would find first.
//
// Tables that answer "the first entry, in their own order, whose name equals
// this one" keep one of these per name they search. Names compare exactly or
// ignoring case (the library's case rule). Every name is keyed once, when it
// is added: its key (the fold key when case is ignored, else the name itself)
// and the key's hash stay in the index, so that a lookup makes the key of its
// argument once (CNameKey, in a buffer on the stack), hashes it once, and
// compares keys bytewise: one hash and a probe, in every language, whatever
// the size of the table.

#ifndef LEXO_CORE_NAME_INDEX_H_
#define LEXO_CORE_NAME_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Check.h"
#include "core/TableMemory.h"
#include "text/Text.h"

namespace lexo {

enum class NameMatch { kExact, kNoCase };

// A name as lookups compare it: its key under one comparison and the key's
// hash. Making it folds the name once (when case is ignored); the hash is
// made once, when first asked for. One key serves every index of the same
// comparison. Used by one thread.
class CNameKey {
 public:
  CNameKey(std::string_view name, NameMatch match) {
    if (match == NameMatch::kNoCase) {
      text::FoldKeyInto(name, m_folded);
      m_key = m_folded.View();
    } else {
      m_key = name;
    }
  }
  CNameKey(const CNameKey&) = delete;
  CNameKey& operator=(const CNameKey&) = delete;

  std::string_view View() const { return m_key; }
  uint32_t Hash() const {
    if (!m_hashed) {
      m_hash = HashOf(m_key);
      m_hashed = true;
    }
    return m_hash;
  }

  static uint32_t HashOf(std::string_view key) {
    const uint64_t h = text::HashFoldKey(key);
    return static_cast<uint32_t>(h ^ (h >> 32));
  }

 private:
  text::FoldBuffer m_folded;
  std::string_view m_key;
  mutable uint32_t m_hash = 0;
  mutable bool m_hashed = false;
};

// Append-only storage of texts (the keys an index made itself): a text stays
// where it was written for the life of the store.
class CTextStore {
 public:
  // Copies text into the store; its copy, or text itself when empty.
  std::string_view Add(std::string_view text) {
    if (text.empty()) return text;
    if (text.size() > m_left) {
      const size_t size = text.size() > m_nextChunk / 4 ? text.size() : m_nextChunk;
      m_chunks.push_back(std::unique_ptr<char[]>(new char[size]));  // not zeroed: written before read
      if (size == m_nextChunk && m_nextChunk < kMaxChunk) m_nextChunk *= 2;
      if (size == text.size()) {  // a text of its own: the current chunk goes on
        std::memcpy(m_chunks.back().get(), text.data(), text.size());
        return {m_chunks.back().get(), text.size()};
      }
      m_next = m_chunks.back().get();
      m_left = size;
    }
    char* const copy = m_next;
    std::memcpy(copy, text.data(), text.size());
    m_next += text.size();
    m_left -= text.size();
    return {copy, text.size()};
  }

 private:
  static constexpr size_t kMaxChunk = 64 * 1024;

  std::vector<std::unique_ptr<char[]>> m_chunks;
  char* m_next = nullptr;
  size_t m_left = 0;
  size_t m_nextChunk = 1024;
};

// Starts fetching the memory at p, which a lookup reads next.
inline void PrefetchAt(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  static_cast<void>(p);
#endif
}

// Prefer(a, b): whether value a wins over value b when both carry the name;
// the scan order of the table (the lower number, the lower key).
template <class Value, class Prefer = std::less<Value>>
class CNameIndex {
 public:
  explicit CNameIndex(NameMatch match) : m_match(match) {}
  CNameIndex(const CNameIndex&) = delete;
  CNameIndex& operator=(const CNameIndex&) = delete;

  NameMatch Match() const { return m_match; }

  // A name keyed for Insert: its key, where the index keeps it (null: the
  // name's own text, which already is its key), and the key's hash.
  struct Prepared {
    const char* key;
    uint32_t size;
    uint32_t hash;
  };

  // Adding takes two steps, so that nothing can fail once the table itself
  // has changed: Prepare (which may allocate) makes room for one more name
  // and keys it; Insert then adds value under the table's own copy of the
  // name, which never moves or changes, keeping the preferred of the two
  // values when the name is already there.
  Prepared Prepare(const std::string& name) { return Prepare(name, CNameKey(name, m_match)); }
  // The same with the name's key already made (under this index's comparison).
  Prepared Prepare(const std::string& name, const CNameKey& key) {
    if ((m_used + 1) * 4 > m_slots.size() * 3) Grow(m_slots.empty() ? 16 : m_slots.size() * 2);
    Prepared prepared{nullptr, static_cast<uint32_t>(key.View().size()), key.Hash()};
    if (key.View() != std::string_view(name)) prepared.key = m_keys.Add(key.View()).data();
    return prepared;
  }

  // Makes room for count names in all, so that filling a table of known size
  // does not grow the index step by step.
  void Reserve(size_t count) {
    size_t size = m_slots.empty() ? 16 : m_slots.size();
    while (count * 4 > size * 3) size *= 2;
    if (size > m_slots.size()) Grow(size);
  }

  void Insert(const std::string& name, Value value, const Prepared& prepared) noexcept {
    // Prepare made room for this name: a free slot remains after it.
    LEXO_DCHECK((m_used + 1) * 4 <= m_slots.size() * 3);
    const Slot slot{prepared.key != nullptr ? prepared.key : name.data(), prepared.size, prepared.hash, value};
    const size_t mask = m_slots.size() - 1;
    for (size_t i = prepared.hash & mask;; i = (i + 1) & mask) {
      Slot& at = m_slots[i];
      if (at.key == nullptr) {
        at = slot;
        ++m_used;
        return;
      }
      if (Same(at, slot.key, slot.size, slot.hash)) {
        if (Prefer()(value, at.value)) at.value = value;
        return;
      }
    }
  }

  // Both steps at once, where a failure cannot leave the table half changed.
  void Insert(const std::string& name, Value value) { Insert(name, value, Prepare(name)); }

  // The value kept for the name whose key is given (made under this index's
  // comparison), or null.
  const Value* Find(const CNameKey& key) const {
    return Find(key, [](const Value&) {});
  }
  // The same, calling candidate(value) for each value whose hash matches,
  // before its key is compared: a table that reads the value's entry next
  // can start fetching it while the key is compared.
  template <class Candidate>
  const Value* Find(const CNameKey& key, Candidate candidate) const {
    if (m_used == 0) return nullptr;
    const std::string_view k = key.View();
    // A few keys are compared faster than one is hashed.
    if (m_used <= kCompareBelow) {
      for (const Slot& slot : m_slots) {
        if (slot.key != nullptr && slot.size == k.size() && std::memcmp(slot.key, k.data(), k.size()) == 0) {
          return &slot.value;
        }
      }
      return nullptr;
    }
    const size_t mask = m_slots.size() - 1;
    for (size_t i = key.Hash() & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.key == nullptr) return nullptr;
      if (slot.hash != key.Hash() || slot.size != k.size()) continue;
      candidate(slot.value);
      if (std::memcmp(slot.key, k.data(), k.size()) == 0) return &slot.value;
    }
  }
  const Value* Find(std::string_view name) const { return Find(CNameKey(name, m_match)); }

  // Starts fetching where a lookup of key begins, so that lookups in several
  // indexes wait for memory once rather than once each.
  void Prefetch(const CNameKey& key) const {
    if (m_used > kCompareBelow) PrefetchAt(&m_slots[key.Hash() & (m_slots.size() - 1)]);
  }

  // Calls visit(value) for the value of every key whose hash is hash (the
  // hash a Prepare gave), so that a table can change what it keeps in place.
  // Nothing is allocated.
  template <class Visit>
  void ForEachWithHash(uint32_t hash, Visit visit) noexcept {
    if (m_used == 0) return;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask; m_slots[i].key != nullptr; i = (i + 1) & mask) {
      if (m_slots[i].hash == hash) visit(m_slots[i].value);
    }
  }

 private:
  static constexpr size_t kCompareBelow = 4;

  struct Slot {
    const char* key;  // null: free (an empty key points at its name's text)
    uint32_t size;
    uint32_t hash;
    Value value;
  };

  static bool Same(const Slot& slot, const char* key, size_t size, uint32_t hash) {
    return slot.hash == hash && slot.size == size && std::memcmp(slot.key, key, size) == 0;
  }

  // Doubles in place until size: the table's own block grows, and its
  // entries move within it.
  void Grow(size_t size) {
    LEXO_DCHECK(size != 0 && (size & (size - 1)) == 0);  // probes wrap with a mask
    if (m_slots.empty()) {
      CTableArray<Slot> fresh(size);
      m_slots.swap(fresh);
    }
    while (m_slots.size() < size) Double();
  }

  // Each entry goes to its place under the new mask, the old slots taken in
  // turn from just after a free one. An entry whose home stays in the lower
  // half lands at or before its old slot, past entries already placed; one
  // whose home moves up lands in the upper half, past entries already placed
  // there. Only a probe that would run past the last slot and on into the
  // slots not yet taken is put off: the entry stays where it was, and a
  // second pass, once every other entry is placed, takes it out (closing the
  // gap behind it) and inserts it as any new entry.
  void Double() {
    const size_t old = m_slots.size();
    m_slots.Extend(2 * old);
    const size_t mask = 2 * old - 1;
    size_t start = 0;
    while (m_slots[start].key != nullptr) ++start;  // at most three quarters are used
    size_t putOff = 0;
    for (size_t n = 1; n < old; ++n) {
      const size_t at = (start + n) & (old - 1);
      if (m_slots[at].key == nullptr) continue;
      const Slot slot = m_slots[at];
      m_slots[at].key = nullptr;
      size_t i = slot.hash & mask;
      while (i <= mask && m_slots[i].key != nullptr) ++i;
      if (i <= mask) {
        m_slots[i] = slot;
      } else {
        m_slots[at] = slot;
        ++putOff;
      }
    }
    for (size_t at = 0; putOff > 0 && at < old;) {
      if (m_slots[at].key == nullptr || Reachable(at)) {
        ++at;
        continue;
      }
      const Slot slot = m_slots[at];
      Erase(at);
      size_t i = slot.hash & mask;
      while (m_slots[i].key != nullptr) i = (i + 1) & mask;
      m_slots[i] = slot;
      --putOff;
    }
  }

  // Whether a probe for the entry at slot at meets it: no free slot lies
  // between its home and it.
  bool Reachable(size_t at) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t i = m_slots[at].hash & mask; i != at; i = (i + 1) & mask) {
      if (m_slots[i].key == nullptr) return false;
    }
    return true;
  }

  // Frees slot at, moving back each later entry of its run that a probe
  // would no longer reach.
  void Erase(size_t at) {
    const size_t mask = m_slots.size() - 1;
    size_t hole = at;
    for (size_t j = (at + 1) & mask; m_slots[j].key != nullptr; j = (j + 1) & mask) {
      const size_t home = m_slots[j].hash & mask;
      const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (!stays) {
        m_slots[hole] = m_slots[j];
        hole = j;
      }
    }
    m_slots[hole].key = nullptr;
  }

  NameMatch m_match;
  CTableArray<Slot> m_slots;  // a power of two in size, at most three quarters used
  size_t m_used = 0;
  CTextStore m_keys;  // the keys that differ from their names
};

}  // namespace lexo

#endif  // LEXO_CORE_NAME_INDEX_H_
