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

#include <algorithm>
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
#include "text/Ascii.h"
#include "text/Text.h"

namespace lexo {

enum class NameMatch { kExact, kNoCase };

// A name as lookups compare it: its key under one comparison and the key's
// hash, each made once, when first asked for, so that a lookup that finds the
// name as spelt (CNameIndex's spellings) never folds it. One key serves every
// index of the same comparison. It views the name, which must outlive it.
// Used by one thread.
class CNameKey {
 public:
  CNameKey(std::string_view name, NameMatch match) : m_name(name), m_match(match) {}
  CNameKey(const CNameKey&) = delete;
  CNameKey& operator=(const CNameKey&) = delete;

  // The name as given.
  std::string_view Name() const { return m_name; }
  std::string_view View() const {
    if (m_match == NameMatch::kExact) return m_name;
    if (!m_folded) Fold();
    return m_key;
  }
  uint32_t Hash() const {
    if (!m_hashed) {
      const std::string_view key = View();  // may hash it too
      if (!m_hashed) m_hash = HashOf(key);
      m_hashed = true;
    }
    return m_hash;
  }
  // Whether the name has no byte outside ASCII.
  bool IsAscii() const {
    if (m_ascii < 0) m_ascii = text::IsAscii(m_name) ? 1 : 0;
    return m_ascii == 1;
  }
  // Whether View() is made (or needs nothing made).
  bool Folded() const { return m_match == NameMatch::kExact || m_folded; }
  // The hash of the name as given (an exact key's hash).
  uint32_t NameHash() const {
    if (m_match == NameMatch::kExact) return Hash();
    if (!m_nameHashed) {
      m_nameHash = HashOf(m_name);
      m_nameHashed = true;
    }
    return m_nameHash;
  }

  // Tells a key that ignores case its key and hash, found by an index that
  // knows the name's fold (key, which the index keeps, outlives this).
  void Learn(std::string_view key, uint32_t hash) const {
    m_key = key;
    m_hash = hash;
    m_folded = m_hashed = true;
  }
  // The same with a key that may not outlive this (it is copied).
  void LearnCopy(std::string_view key, uint32_t hash) const {
    char* const copy = m_buffer.Reset(key.size());
    if (!key.empty()) std::memcpy(copy, key.data(), key.size());
    m_buffer.SetSize(key.size());
    Learn(m_buffer.View(), hash);
  }

  static uint32_t HashOf(std::string_view key) { return Narrow(text::HashFoldKey(key)); }

 private:
  static uint32_t Narrow(uint64_t h) { return static_cast<uint32_t>(h ^ (h >> 32)); }

  void Fold() const {
    // Folded and hashed in one pass.
    m_hash = Narrow(IsAscii() ? text::FoldAsciiKeyInto(m_name, m_buffer) : text::FoldHashedKeyInto(m_name, m_buffer));
    m_hashed = true;
    m_key = m_buffer.View();
    m_folded = true;
  }

  std::string_view m_name;
  NameMatch m_match;
  mutable text::FoldBuffer m_buffer;
  mutable std::string_view m_key;  // once folded
  mutable uint32_t m_hash = 0;
  mutable uint32_t m_nameHash = 0;
  mutable bool m_folded = false;
  mutable bool m_hashed = false;
  mutable bool m_nameHashed = false;
  mutable signed char m_ascii = -1;  // unknown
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

#if defined(__GNUC__)
#define LEXO_NOINLINE __attribute__((noinline))
#else
#define LEXO_NOINLINE
#endif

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
//
// An index that ignores case also keeps spellings: the exact bytes of a name
// and of its upper-case form (as hosts pass names they were given), each
// pointing at the slot of its key. A lookup compares its argument as given
// with these first, which needs no fold; since a spelling's key is the key of
// its slot, the answer is the one the fold would give. Only spellings
// outside ASCII are kept, and only ASCII-free arguments compared with them
// (an ASCII fold costs little more than a hash); past kSpelledNames names, no
// name gets spellings.
template <class Value, class Prefer = std::less<Value>>
class CNameIndex {
 public:
  explicit CNameIndex(NameMatch match) : m_match(match) {}
  CNameIndex(const CNameIndex&) = delete;
  CNameIndex& operator=(const CNameIndex&) = delete;

  NameMatch Match() const { return m_match; }

  // A name keyed for Insert: its key, where the index keeps it (null: the
  // name's own text, which already is its key), and the key's hash; which
  // spellings it adds (kSpellName, kSpellUpper) with their hashes, and where
  // the upper-case form is kept.
  struct Prepared {
    const char* key;
    uint32_t size;
    uint32_t hash;
    uint32_t spell;
    uint32_t nameHash;
    const char* upper;
    uint32_t upperSize;
    uint32_t upperHash;
    char bytes[16];  // a key short enough to be kept in its slot
  };
  static constexpr uint32_t kSpellName = 1;
  static constexpr uint32_t kSpellUpper = 2;

  // Adding takes two steps, so that nothing can fail once the table itself
  // has changed: Prepare (which may allocate) makes room for one more name
  // and keys it; Insert then adds value under the table's own copy of the
  // name, which never moves or changes, keeping the preferred of the two
  // values when the name is already there.
  Prepared Prepare(const std::string& name) { return Prepare(name, CNameKey(name, m_match)); }
  // The same with the name's key already made (under this index's comparison),
  // and its upper-case form (text::ToUpper(name)) where the caller has it.
  Prepared Prepare(const std::string& name, const CNameKey& key, const std::string_view* upperOfName = nullptr) {
    if ((m_used + 1) * 4 > m_slots.size() * 3) Grow(m_slots.empty() ? 16 : m_slots.size() * 2);
    Prepared prepared{nullptr, static_cast<uint32_t>(key.View().size()), key.Hash(), 0, 0, nullptr, 0, 0, {}};
    if (prepared.size <= kInlineKey) {
      if (prepared.size != 0) std::memcpy(prepared.bytes, key.View().data(), prepared.size);
    } else if (key.View() != std::string_view(name)) {
      prepared.key = m_keys.Add(key.View()).data();
    }
    if (m_match == NameMatch::kNoCase && m_used < kSpelledNames && !text::IsAscii(name)) {
      ReserveSpellings(m_spellings.size() + 2);
      prepared.spell = kSpellName;
      prepared.nameHash = CNameKey::HashOf(name);
      text::FoldBuffer made;
      std::string_view upper;
      if (upperOfName != nullptr) {
        upper = *upperOfName;
      } else {
        text::ToUpperInto(name, made);
        upper = made.View();
      }
      // Kept only where its key is the name's, as the fold would find it
      // (always so under the Linux rules).
      const auto keepsKey = [&] {
        text::FoldBuffer folded;
        text::FoldKeyInto(upper, folded);
        return folded.View() == key.View();
      };
      if (upper != name && !text::IsAscii(upper) && (text::kUpperKeepsKey || keepsKey())) {
        const std::string_view stored = m_keys.Add(upper);
        prepared.spell |= kSpellUpper;
        prepared.upper = stored.data();
        prepared.upperSize = static_cast<uint32_t>(stored.size());
        prepared.upperHash = CNameKey::HashOf(stored);
      }
    }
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
    const char* const text = prepared.size <= kInlineKey ? prepared.bytes
                             : prepared.key != nullptr   ? prepared.key
                                                         : name.data();
    const Slot slot = MakeSlot(text, prepared.size, prepared.hash, value);
    const size_t mask = m_slots.size() - 1;
    size_t i = prepared.hash & mask;
    for (;; i = (i + 1) & mask) {
      Slot& at = m_slots[i];
      if (!at.Used()) {
        at = slot;
        if (m_used < kCompareBelow) m_few[m_used] = static_cast<uint32_t>(i);
        ++m_used;
        break;
      }
      if (SameKey(at, slot)) {
        if (Prefer()(value, at.value)) at.value = value;
        break;
      }
    }
    if ((prepared.spell & kSpellName) != 0)
      AddSpelling({name.data(), static_cast<uint32_t>(name.size()), prepared.nameHash, i});
    if ((prepared.spell & kSpellUpper) != 0) AddSpelling({prepared.upper, prepared.upperSize, prepared.upperHash, i});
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
    if (m_used <= kCompareBelow || MaySpell(key)) {
      const Slot* found = nullptr;
      if (FindWithoutProbe(key, &found)) return found == nullptr ? nullptr : &found->value;
    }
    const std::string_view k = key.View();
    const uint32_t hash = key.Hash();
    const uint32_t size1 = static_cast<uint32_t>(k.size()) + 1;
    const size_t mask = m_slots.size() - 1;
    const bool kept = k.size() <= kInlineKey;  // compared in the slot, without reading anything else
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (!slot.Used()) return nullptr;
      if (slot.hash != hash || slot.size1 != size1) continue;
      candidate(slot.value);
      if (std::memcmp(kept ? slot.key.bytes : slot.key.text, k.data(), k.size()) == 0) return &slot.value;
    }
  }
  const Value* Find(std::string_view name) const {
    if (m_match == NameMatch::kNoCase && m_used <= kCompareBelow) {
      const Slot* found = nullptr;
      if (FindFewUnfolded(name, &found)) return found == nullptr ? nullptr : &found->value;
      if (m_spellingIndex.empty()) {
        if (const Spelling* spelling = ScanSpellings(name)) return &m_slots[spelling->slot].value;
      }
    }
    return Find(CNameKey(name, m_match));
  }

  // The start of a lookup of key, for a caller that makes it in several
  // indexes, in two steps: Spell in each index, then Prefetch in each. A name
  // found among an index's spellings teaches the key its fold (which every
  // index then uses instead of folding); then where a lookup of key begins
  // is fetched in every index at once, so that the lookups wait for memory
  // once rather than once each.
  void Spell(const CNameKey& key) const {
    if (MaySpell(key)) LearnSpelling(key);
  }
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
    for (size_t i = hash & mask; m_slots[i].Used(); i = (i + 1) & mask) {
      if (m_slots[i].hash == hash) visit(m_slots[i].value);
    }
  }

 private:
  static constexpr size_t kCompareBelow = 4;
  static constexpr size_t kSpelledNames = 4096;
  // Up to this many spellings are compared one by one, without hashing.
  static constexpr size_t kScanSpellings = 8;

  // Keys of up to this many bytes are kept in their slot, so that comparing
  // one reads nothing else.
  static constexpr size_t kInlineKey = 16;
  // Names of up to this many bytes are folded rather than looked for among
  // the spellings.
  static constexpr size_t kFoldAtOnce = 16;

  struct Slot {
    uint32_t size1;  // the key's size + 1; 0: free
    uint32_t hash;
    union {
      const char* text;        // a longer key, kept elsewhere
      char bytes[kInlineKey];  // a short key, the rest zero
    } key;
    Value value;

    bool Used() const { return size1 != 0; }
    size_t Size() const { return size1 - 1; }
    const char* Key() const { return Size() <= kInlineKey ? key.bytes : key.text; }
    std::string_view KeyView() const { return {Key(), Size()}; }
  };

  static_assert(sizeof(Prepared::bytes) == kInlineKey, "a prepared key fits its slot");

  static Slot MakeSlot(const char* text, size_t size, uint32_t hash, Value value) {
    Slot slot;
    std::memset(static_cast<void*>(&slot), 0, sizeof slot);
    slot.size1 = static_cast<uint32_t>(size) + 1;
    slot.hash = hash;
    if (size <= kInlineKey) {
      if (size != 0) std::memcpy(slot.key.bytes, text, size);
    } else {
      slot.key.text = text;
    }
    slot.value = value;
    return slot;
  }

  struct Spelling {
    const char* text;
    uint32_t size;
    uint32_t hash;
    size_t slot;  // of its key in m_slots
  };

  static bool SameKey(const Slot& a, const Slot& b) {
    return a.hash == b.hash && a.size1 == b.size1 && std::memcmp(a.Key(), b.Key(), a.Size()) == 0;
  }
  // Whether two slots hold the same key in the same place (a longer key's
  // text never moves).
  static bool SamePlace(const Slot& a, const Slot& b) {
    return a.hash == b.hash && a.size1 == b.size1 && std::memcmp(&a.key, &b.key, sizeof a.key) == 0;
  }

  static uint64_t Head(const char* text) {
    uint64_t word;
    std::memcpy(&word, text, 8);
    return word;
  }

  static bool Spells(const Spelling& spelling, const char* text, size_t size) {
    return spelling.size == size && std::memcmp(spelling.text, text, size) == 0;
  }

  // The lookups that need no probe: among the spellings, and in a table of a
  // few names, which are compared faster than one is hashed (an ASCII name
  // lowered as it is compared, faster than it is folded). Whether it
  // answered, with the slot found or null in *found. Kept out of line, so
  // that the probe is inlined where it is used.
  LEXO_NOINLINE bool FindWithoutProbe(const CNameKey& key, const Slot** found) const {
    if (MaySpell(key)) {
      if (const Spelling* spelling = FindSpelling(key)) {
        *found = &Teach(key, *spelling);
        return true;
      }
    }
    if (m_used > kCompareBelow) return false;
    if (!key.Folded() && FindFewUnfolded(key.Name(), found)) return true;
    const std::string_view k = key.View();
    for (size_t n = 0; n < m_used; ++n) {
      const Slot& slot = m_slots[m_few[n]];
      if (slot.Size() == k.size() && std::memcmp(slot.Key(), k.data(), k.size()) == 0) {
        *found = &slot;
        return true;
      }
    }
    return true;
  }

  // The lookup of a name in a table of a few names that ignores case, where
  // the answer is known without folding the name (an ASCII name, lowered as
  // it is compared): whether it is, with the slot found or null in *found.
  bool FindFewUnfolded(std::string_view name, const Slot** found) const {
    bool known = true;
    for (size_t n = 0; n < m_used && known; ++n) {
      const Slot& slot = m_slots[m_few[n]];
      if (slot.Size() != name.size()) continue;
      const int match = text::MatchAsciiFoldKey(slot.KeyView(), name);
      if (match > 0) {
        *found = &slot;
        return true;
      }
      known = match == 0;
    }
    return known && text::IsAscii(name);
  }

  // Whether key's name is looked for among the spellings: a name outside
  // ASCII not folded yet, and long enough that its fold costs more than the
  // search (a short one is folded at once).
  bool MaySpell(const CNameKey& key) const {
    return !m_spellings.empty() && !key.Folded() && key.Name().size() > kFoldAtOnce && !key.IsAscii();
  }

  // Teaches key its fold where its name is one of the spellings (kept out
  // of line: most names have none).
  LEXO_NOINLINE void LearnSpelling(const CNameKey& key) const {
    if (const Spelling* spelling = FindSpelling(key)) Teach(key, *spelling);
  }

  // The slot of spelling's key, whose key and hash key learns.
  const Slot& Teach(const CNameKey& key, const Spelling& spelling) const {
    const Slot& slot = m_slots[spelling.slot];
    if (slot.Size() <= kInlineKey) {
      key.LearnCopy(slot.KeyView(), slot.hash);  // the slot may move before the key is done with
    } else {
      key.Learn(slot.KeyView(), slot.hash);
    }
    return slot;
  }

  // The spelling that is key's name exactly, or null.
  const Spelling* FindSpelling(const CNameKey& key) const {
    const std::string_view name = key.Name();
    if (m_spellingIndex.empty()) return ScanSpellings(name);
    return FindSpelling(name.data(), name.size(), key.NameHash());
  }
  // The same while the spellings are few, compared one by one.
  const Spelling* ScanSpellings(std::string_view name) const {
    // Spellings of one length often differ in their first word: compared
    // first, inline.
    const size_t size = name.size();
    const uint64_t head = size >= 8 ? Head(name.data()) : 0;
    for (const Spelling& spelling : m_spellings) {
      if (spelling.size != size || (size >= 8 && Head(spelling.text) != head)) continue;
      if (std::memcmp(spelling.text, name.data(), size) == 0) return &spelling;
    }
    return nullptr;
  }
  const Spelling* FindSpelling(const char* text, size_t size, uint32_t hash) const {
    const size_t mask = m_spellingIndex.size() - 1;
    for (size_t i = hash & mask; m_spellingIndex[i] != 0; i = (i + 1) & mask) {
      const Spelling& spelling = m_spellings[m_spellingIndex[i] - 1];
      if (spelling.hash == hash && Spells(spelling, text, size)) return &spelling;
    }
    return nullptr;
  }

  // Room for count spellings in all, so that AddSpelling cannot fail.
  void ReserveSpellings(size_t count) {
    if (count > m_spellings.capacity()) m_spellings.reserve(std::max(count, 2 * m_spellings.capacity()));
    if (count <= kScanSpellings || count * 2 <= m_spellingIndex.size()) return;
    size_t size = 32;
    while (count * 2 > size) size *= 2;
    std::vector<uint32_t> index(size, 0);
    for (size_t n = 0; n < m_spellings.size(); ++n) PlaceSpelling(index, n);
    m_spellingIndex.swap(index);
  }

  void PlaceSpelling(std::vector<uint32_t>& index, size_t n) const noexcept {
    const size_t mask = index.size() - 1;
    size_t i = m_spellings[n].hash & mask;
    while (index[i] != 0) i = (i + 1) & mask;
    index[i] = static_cast<uint32_t>(n + 1);
  }

  void AddSpelling(const Spelling& spelling) noexcept {
    // The same spelling again has the same key, so the same slot.
    if (m_spellingIndex.empty()) {
      for (const Spelling& known : m_spellings) {
        if (Spells(known, spelling.text, spelling.size)) return;
      }
    } else if (FindSpelling(spelling.text, spelling.size, spelling.hash) != nullptr) {
      return;
    }
    // ReserveSpellings made room for it, in the list and in the index.
    LEXO_DCHECK(m_spellings.size() < m_spellings.capacity());
    m_spellings.push_back(spelling);
    if (!m_spellingIndex.empty()) PlaceSpelling(m_spellingIndex, m_spellings.size() - 1);
  }

  // A table of a few names (which keeps where they lie) is rebuilt into a
  // new block; any other doubles in place, its own block growing and its
  // entries moving within it.
  void Grow(size_t size) {
    LEXO_DCHECK(size != 0 && (size & (size - 1)) == 0);  // probes wrap with a mask
    if (!m_slots.empty() && m_used > kCompareBelow) {
      while (m_slots.size() < size) Double();
      return;
    }
    std::vector<size_t> moved(m_spellings.empty() && m_used > kCompareBelow ? 0 : m_slots.size());
    CTableArray<Slot> old(size);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (size_t j = 0; j < old.size(); ++j) {
      const Slot& slot = old[j];
      if (!slot.Used()) continue;
      size_t i = slot.hash & mask;
      while (m_slots[i].Used()) i = (i + 1) & mask;
      m_slots[i] = slot;
      if (!moved.empty()) moved[j] = i;
    }
    for (Spelling& spelling : m_spellings) spelling.slot = moved[spelling.slot];
    if (m_used <= kCompareBelow) {
      for (size_t n = 0; n < m_used; ++n) m_few[n] = static_cast<uint32_t>(moved[m_few[n]]);
    }
  }

  // Each entry goes to its place under the new mask, the old slots taken in
  // turn from just after a free one. An entry whose home stays in the lower
  // half lands at or before its old slot, past entries already placed; one
  // whose home moves up lands in the upper half, past entries already placed
  // there. Only a probe that would run past the last slot and on into the
  // slots not yet taken is put off: the entry stays where it was, and a
  // second pass, once every other entry is placed, takes it out (closing the
  // gap behind it) and inserts it as any new entry.
  //
  // The spellings find their keys again afterwards, from the key's hash (a
  // key is in an index once).
  void Double() {
    std::vector<Slot> spelled(m_spellings.size());
    const size_t old = m_slots.size();
    m_slots.Extend(2 * old);
    for (size_t n = 0; n < m_spellings.size(); ++n) spelled[n] = m_slots[m_spellings[n].slot];
    const size_t mask = 2 * old - 1;
    size_t start = 0;
    while (m_slots[start].Used()) ++start;  // at most three quarters are used
    size_t putOff = 0;
    for (size_t n = 1; n < old; ++n) {
      const size_t at = (start + n) & (old - 1);
      if (!m_slots[at].Used()) continue;
      const Slot slot = m_slots[at];
      m_slots[at].size1 = 0;
      size_t i = slot.hash & mask;
      while (i <= mask && m_slots[i].Used()) ++i;
      if (i <= mask) {
        m_slots[i] = slot;
      } else {
        m_slots[at] = slot;
        ++putOff;
      }
    }
    for (size_t at = 0; putOff > 0 && at < old;) {
      if (!m_slots[at].Used() || Reachable(at)) {
        ++at;
        continue;
      }
      const Slot slot = m_slots[at];
      Erase(at);
      size_t i = slot.hash & mask;
      while (m_slots[i].Used()) i = (i + 1) & mask;
      m_slots[i] = slot;
      --putOff;
    }
    for (size_t n = 0; n < m_spellings.size(); ++n) {
      size_t i = spelled[n].hash & mask;
      while (!SamePlace(m_slots[i], spelled[n])) i = (i + 1) & mask;
      m_spellings[n].slot = i;
    }
  }

  // Whether a probe for the entry at slot at meets it: no free slot lies
  // between its home and it.
  bool Reachable(size_t at) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t i = m_slots[at].hash & mask; i != at; i = (i + 1) & mask) {
      if (!m_slots[i].Used()) return false;
    }
    return true;
  }

  // Frees slot at, moving back each later entry of its run that a probe
  // would no longer reach.
  void Erase(size_t at) {
    const size_t mask = m_slots.size() - 1;
    size_t hole = at;
    for (size_t j = (at + 1) & mask; m_slots[j].Used(); j = (j + 1) & mask) {
      const size_t home = m_slots[j].hash & mask;
      const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (!stays) {
        m_slots[hole] = m_slots[j];
        hole = j;
      }
    }
    m_slots[hole].size1 = 0;
  }

  NameMatch m_match;
  CTableArray<Slot> m_slots;  // a power of two in size, at most three quarters used
  size_t m_used = 0;
  uint32_t m_few[kCompareBelow] = {};  // the slots of the first names, in a table that few fill
  CTextStore m_keys;                   // the keys that differ from their names, the upper-case spellings
  std::vector<Spelling> m_spellings;
  // Where each spelling is (its position + 1; 0: free), by the hash of its
  // text: a power of two in size, at most half used; empty while the
  // spellings are few enough to compare one by one.
  std::vector<uint32_t> m_spellingIndex;
};

}  // namespace lexo

#endif  // LEXO_CORE_NAME_INDEX_H_
