// The translation registry: one name triple per internal name. Every
// localized data-kind name is read from here, and every data-kind lookup by
// name goes through here: each key also holds the data kind it names, which
// the data dictionary ties to it and the registry keeps in step as keys and
// kinds are added.

#ifndef LEXO_DICT_TRANSLATE_REGISTRY_H_
#define LEXO_DICT_TRANSLATE_REGISTRY_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/NameIndex.h"
#include "core/NameTriple.h"
#include "tables/Catalogue.h"

namespace lexo {
namespace translate {

// The answer of a reverse lookup that finds nothing.
inline constexpr char kNotFound[] = "---";

// One key and its names. Entries never move: the ring below points at them.
struct CRegistryEntry {
  CRegistryEntry() = default;
  CRegistryEntry(const CRegistryEntry&) = delete;
  CRegistryEntry& operator=(const CRegistryEntry&) = delete;

  CNameTriple names;  // names.internalName is the key
  // The long name upper-cased, made once: in the registry's own store, or
  // names.longName itself when upper-casing leaves it as it is.
  std::string_view upperLongName;
  // The data kind the key names: the kind whose internal name is exactly the
  // key, if there is one; else the lowest kind whose internal name equals the
  // key ignoring case; else kDataTypeEnd. (A lookup by long or short name
  // that meets the empty key answers kDataTypeEnd whatever its kind.)
  int kind = tables::kDataTypeEnd;
  bool exactKind = false;  // whether kind's internal name is exactly the key
  // The next entry whose key equals this one's ignoring case: a ring of every
  // such entry (itself alone when there is no other).
  CRegistryEntry* nextSameKey = this;
  // The hashes of the long and short names' keys, where the indexes keep the
  // kind beside the entry.
  uint32_t longHash = 0;
  uint32_t shortHash = 0;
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
  // The same, taking the names: the entry of internalName, new or known, with
  // what AddTranslation answers in *accepted.
  const CRegistryEntry& Register(std::string internalName, std::string longName, std::string shortName, bool* accepted);

  // The long name registered under internalName (exact key), upper-cased when
  // upperCase; internalName itself, unchanged, when not registered.
  std::string GetLongNameFromInternalName(const std::string& internalName, bool upperCase) const;
  // The short name registered under internalName; internalName when not registered.
  std::string GetShortNameFromInternalName(const std::string& internalName) const;

  // The first key, in ascending byte order, whose long (short) name equals
  // name ignoring case; kNotFound when none does.
  std::string GetInternalNameFromLongName(const std::string& name) const;
  std::string GetInternalNameFromShortName(const std::string& name) const;
  // By long name, then by short name.
  std::string GetInternalNameFromName(const std::string& name) const;

  // The entry of internalName (exact key), or null.
  const CNameTriple* Find(const std::string& internalName) const;
  // The entry of the key made exactly (NameMatch::kExact), or null.
  const CRegistryEntry* FindEntry(const CNameKey& key) const;
  // The entry of the first key, in ascending byte order, whose long (short)
  // name has the given key ignoring case (NameMatch::kNoCase), or null: the
  // reverse lookups above without the placeholder.
  const CRegistryEntry* FindByLongName(const CNameKey& key) const;
  const CRegistryEntry* FindByShortName(const CNameKey& key) const;
  // The data kind that first key names, kDataTypeEnd when there is none (or
  // the key is empty), from the index itself.
  int KindByLongName(const CNameKey& key) const;
  int KindByShortName(const CNameKey& key) const;
  // Starts fetching what the lookups of this exact key (or this key of a
  // long and short name) will read, for a caller that makes several.
  void PrefetchKey(const CNameKey& key) const { m_byKey.Prefetch(key); }
  void PrefetchNames(const CNameKey& key) const {
    m_byLongName.Prefetch(key);
    m_byShortName.Prefetch(key);
  }

  // Tells the registry that data kind `kind` has as internal name the key of
  // entry, one of its entries (the data dictionary registers every kind's
  // names): that entry and those of the keys equal to it ignoring case take
  // the kind as the rule of CRegistryEntry::kind says. Nothing is allocated.
  void TieKind(const CRegistryEntry& entry, int kind) noexcept;

  size_t GetCount() const { return m_count; }
  // Makes room for count entries in all (a table load of known size).
  void Reserve(size_t count);

 private:
  // What the name indexes keep: the entry, and the kind its key names there
  // (kDataTypeEnd for the empty key), kept in step by TieKind, so that a
  // data-kind lookup by name costs one probe.
  struct Named {
    const CRegistryEntry* entry;
    int kind;
  };
  // Of two keys carrying the same name, the one a scan in ascending key
  // order meets first.
  struct KeyOrder {
    bool operator()(const Named& a, const Named& b) const {
      return a.entry->names.internalName < b.entry->names.internalName;
    }
  };
  using NameIndex = CNameIndex<Named, KeyOrder>;

  // The kind the name indexes keep for entry.
  static Named NamedOf(const CRegistryEntry& entry);
  // Gives entry's kind to the name indexes, where they keep entry.
  void UpdateNamed(const CRegistryEntry& entry) noexcept;

  // A new entry at the end of the storage (which may allocate; nothing else
  // changes if it fails).
  CRegistryEntry& NewEntry();
  void AddChunk(size_t size);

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
};

}  // namespace translate
}  // namespace lexo

#endif  // LEXO_DICT_TRANSLATE_REGISTRY_H_
