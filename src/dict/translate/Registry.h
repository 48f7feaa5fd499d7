// The translation registry: one name triple per internal name. Each entry
// also carries a tag that the registry's client gives it (the registry never
// reads it), kept in the entry and beside it in the name indexes, so that a
// client that finds its answer by long or short name reads it in one probe.

#ifndef LEXO_DICT_TRANSLATE_REGISTRY_H_
#define LEXO_DICT_TRANSLATE_REGISTRY_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Check.h"
#include "core/NameIndex.h"
#include "core/NameTriple.h"

namespace lexo {
namespace translate {

// The answer of a reverse lookup that finds nothing.
inline constexpr char kNotFound[] = "---";

// What the client keeps with a key; 0 until the client says otherwise.
using EntryTag = uint64_t;

// One key and its names. Entries never move: the ring below points at them.
struct CRegistryEntry {
  CRegistryEntry() = default;
  CRegistryEntry(const CRegistryEntry&) = delete;
  CRegistryEntry& operator=(const CRegistryEntry&) = delete;

  CNameTriple names;  // names.internalName is the key
  // The long name upper-cased, made once: in the registry's own store, or
  // names.longName itself when upper-casing leaves it as it is.
  std::string_view upperLongName;
  EntryTag tag = 0;

 private:
  friend class CRegistry;
  // The next entry whose key equals this one's ignoring case: a ring of every
  // such entry (itself alone when there is no other).
  CRegistryEntry* m_nextSameKey = this;
  // The hashes of the long and short names' keys, where the indexes keep the
  // tag beside the entry.
  uint32_t m_longHash = 0;
  uint32_t m_shortHash = 0;
};

class CRegistry {
 public:
  CRegistry() = default;
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  // Registers (internal, long, short). True when inserted, or when the entry
  // exists with the same long and short names ignoring case (nothing
  // changes); false when it exists with other names (nothing changes).
  bool AddTranslation(const std::string& internalName, const std::string& longName, const std::string& shortName);
  // The same, taking the names (moved once, into the entry): the entry of
  // internalName, new or known, with what AddTranslation answers in
  // *accepted.
  const CRegistryEntry& Register(std::string&& internalName, std::string&& longName, std::string&& shortName,
                                 bool* accepted);

  // The keys of one registration's names, made once: a caller that looks the
  // key up before it registers (FindEntry(keys.key), then Register with the
  // same keys) folds each name once, and fetches every index a registration
  // reads at once (Prefetch). The keys view the names given, which must
  // outlive them.
  struct Keys {
    Keys(const std::string& internalName, const std::string& longName, const std::string& shortName)
        : key(internalName, NameMatch::kExact),
          folded(internalName, NameMatch::kNoCase),
          longKey(longName, NameMatch::kNoCase),
          shortKey(shortName, NameMatch::kNoCase) {}
    CNameKey key;      // exact
    CNameKey folded;   // the internal name's, ignoring case
    CNameKey longKey;  // ignoring case, as the name indexes compare
    CNameKey shortKey;
  };
  void Prefetch(const Keys& keys) const {
    m_rings.Spell(keys.folded);
    m_byLongName.Spell(keys.longKey);
    m_byShortName.Spell(keys.shortKey);
    m_byKey.Prefetch(keys.key);
    m_rings.Prefetch(keys.folded);
    m_byLongName.Prefetch(keys.longKey);
    m_byShortName.Prefetch(keys.shortKey);
  }
  // Register with the names' keys already made (from the same texts, which
  // the keys may view: the names are taken only once the keys are used).
  const CRegistryEntry& Register(std::string&& internalName, std::string&& longName, std::string&& shortName,
                                 const Keys& keys, bool* accepted);

  // The long name registered under internalName (exact key), upper-cased when
  // upperCase; internalName itself, unchanged, when not registered.
  std::string GetLongNameFromInternalName(const std::string& internalName, bool upperCase) const;
  // The short name registered under internalName; internalName when not registered.
  std::string GetShortNameFromInternalName(const std::string& internalName) const;

  // The first key, in ascending byte order, whose long (short) name equals
  // name ignoring case; kNotFound when none does.
  const std::string& GetInternalNameFromLongName(const std::string& name) const;
  const std::string& GetInternalNameFromShortName(const std::string& name) const;
  // By long name, then by short name.
  const std::string& GetInternalNameFromName(const std::string& name) const;

  // The entry of internalName (exact key), or null.
  const CNameTriple* Find(const std::string& internalName) const;
  // The entry of the key made exactly (NameMatch::kExact), or null.
  const CRegistryEntry* FindEntry(const CNameKey& key) const;
  // The same found through a key that ignores case (NameMatch::kNoCase),
  // among the entries whose internal names equal its name ignoring case: for
  // a caller that has that key for other lookups, one fold and hash serving
  // all of them.
  // (Inline, as are the tags by name below: the lookup by any name makes
  // the three at once.)
  const CRegistryEntry* FindEntryAmongEqual(const CNameKey& key) const {
    // An internal name is registered once, so at most one entry of the ring
    // has it exactly.
    CRegistryEntry* const* ring = m_rings.Find(key);
    if (ring == nullptr) return nullptr;
    const std::string_view name = key.Name();
    const CRegistryEntry* found = nullptr;
    ForEachEqualIgnoringCase(**ring, [&](const CRegistryEntry& same) {
      if (found == nullptr && same.names.internalName == name) found = &same;
    });
    return found;
  }
  // The entry of the first key, in ascending byte order, whose long (short)
  // name has the given key ignoring case (NameMatch::kNoCase), or null: the
  // reverse lookups above without the placeholder.
  const CRegistryEntry* FindByLongName(const CNameKey& key) const;
  const CRegistryEntry* FindByShortName(const CNameKey& key) const;
  // The tag of that first key, or untagged when there is none.
  EntryTag TagByLongName(const CNameKey& key, EntryTag untagged) const {
    const Named* named = m_byLongName.Find(key);
    return named == nullptr ? untagged : named->tag;
  }
  EntryTag TagByShortName(const CNameKey& key, EntryTag untagged) const {
    const Named* named = m_byShortName.Find(key);
    return named == nullptr ? untagged : named->tag;
  }
  // Starts fetching what the lookups of this key that ignores case will
  // read (FindEntryAmongEqual, by long and short name), for a caller that
  // makes several.
  void PrefetchEqual(const CNameKey& key) const { m_rings.Prefetch(key); }
  void PrefetchNames(const CNameKey& key) const {
    m_byLongName.Spell(key);
    m_byShortName.Spell(key);
    m_byLongName.Prefetch(key);
    m_byShortName.Prefetch(key);
  }

  // Who tags new entries: told of each entry the registry adds, once the
  // entry is in the ring of the keys equal to it ignoring case and before
  // any lookup can meet it, it answers the entry's first tag.
  class Tagger {
   public:
    virtual EntryTag TagOfNewEntry(const CRegistryEntry& entry) const noexcept = 0;

   protected:
    ~Tagger() = default;
  };
  void SetTagger(const Tagger* tagger) { m_tagger = tagger; }
  // Gives entry, one of the registry's, its tag, in the entry and in the
  // name indexes. Nothing is allocated.
  void SetTag(const CRegistryEntry& entry, EntryTag tag) noexcept;
  // Calls visit(entry) for entry and then every other entry whose key equals
  // its key ignoring case. Nothing is allocated.
  template <class Visit>
  void ForEachEqualIgnoringCase(const CRegistryEntry& entry, Visit visit) const noexcept {
    const CRegistryEntry* same = &entry;
    size_t visited = 0;
    do {
      visit(*same);
      same = same->m_nextSameKey;
      LEXO_DCHECK(++visited <= m_count);  // the ring closes on itself
    } while (same != &entry);
  }

  size_t GetCount() const { return m_count; }
  // Makes room for count entries in all (a table load of known size).
  void Reserve(size_t count);

 private:
  // What the name indexes keep: the entry and its tag, kept in step by
  // SetTag, so that a lookup of the tag by name costs one probe; and where
  // the entry's key text lies, so that a lookup whose answer is the key
  // fetches that text together with the entry rather than after it.
  struct Named {
    const CRegistryEntry* entry;
    EntryTag tag;
    const char* keyText;
  };
  // Of two keys carrying the same name, the one a scan in ascending key
  // order meets first.
  struct KeyOrder {
    bool operator()(const Named& a, const Named& b) const {
      return a.entry->names.internalName < b.entry->names.internalName;
    }
  };
  using NameIndex = CNameIndex<Named, KeyOrder>;

  // A new entry at the end of the storage (which may allocate; nothing else
  // changes if it fails).
  CRegistryEntry& NewEntry();
  void AddChunk(size_t size);
  // The entry's internal name, or kNotFound for none: texts of the registry's
  // own, which stay until unload.
  const std::string& KeyOrNotFound(const CRegistryEntry* entry) const {
    return entry == nullptr ? m_notFound : entry->names.internalName;
  }

  // Keys are unique and compared exactly; the reverse lookups find the
  // first key in ascending order through the indexes, so the entries need
  // no order of their own. Entries never move once inserted: they lie in
  // chunks, each twice the size of the last, up to a limit.
  std::vector<std::unique_ptr<CRegistryEntry[]>> m_chunks;
  size_t m_chunkSize = 0;  // of the last chunk
  size_t m_chunkUsed = 0;  // entries of the last chunk in use
  size_t m_count = 0;
  CNameIndex<CRegistryEntry*> m_byKey{NameMatch::kExact};
  // One entry of each ring of keys equal ignoring case.
  CNameIndex<CRegistryEntry*> m_rings{NameMatch::kNoCase};
  NameIndex m_byLongName{NameMatch::kNoCase};
  NameIndex m_byShortName{NameMatch::kNoCase};
  CTextStore m_upperNames;
  const Tagger* m_tagger = nullptr;  // not owned
  const std::string m_notFound{kNotFound};
};

}  // namespace translate
}  // namespace lexo

#endif  // LEXO_DICT_TRANSLATE_REGISTRY_H_
