#include "dict/data/DataManager.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "tables/PackSchema.h"
#include "text/Text.h"

namespace lexo {
namespace data {

using tables::kGroupTwoState;

namespace {

// Whether kind, tied to a key, names that key in place of current: the
// lowest kind wins, and any kind wins over none.
bool WinsOver(int kind, int current) { return current == kDataTypeEnd || kind < current; }

}  // namespace

CDataManager::CDataManager(translate::CRegistry& registry) : m_registry(registry) { m_registry.SetTagger(this); }

void CDataManager::Init(PackEnv& env) noexcept {
  try {
    m_pResources = env.OpenSource();
  } catch (...) {  // out of memory: the names read as a missing pack's
  }
  LoadDataTypes(m_pResources != nullptr ? *m_pResources : static_cast<const StringSource&>(NoTexts()));
  // The pass registers what is missing: once more registers the sample
  // kind that lacked memory, still in order.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      CheckConsistency();
      return;
    } catch (...) {
    }
  }
}

void CDataManager::LoadDataTypes(const StringSource& source) noexcept {
  try {
    m_registry.Reserve(tables::kCatalogueSize + 2);  // with the two samples
  } catch (...) {                                    // the registry grows as it goes instead
  }
  Insert(kDataTypeEnd, 0, nullptr);
  // The walk and the catalogue go in the same order, one entry per row. (The
  // visitor holds one pointer, which the walk's function object keeps
  // without allocating.)
  struct Walk {
    CDataManager& data;
    const StringSource& source;
  } walk{*this, source};
  try {
    tables::ForEachPackEntry(tables::Dictionary::kData, [at = &walk](const tables::PackEntry& names) {
      at->data.LoadDataType(at->source, names);
    });
  } catch (...) {  // the kinds loaded so far stay
  }
}

void CDataManager::LoadDataType(const StringSource& source, const tables::PackEntry& names) noexcept {
  const translate::CRegistryEntry* entry = nullptr;
  try {
    entry = RegisterNames(names.internalName, source.GetString(names.longIds[0]), source.GetString(names.shortIds[0]));
  } catch (...) {
    try {
      entry = RegisterNames(names.internalName, std::string(), std::string());
    } catch (...) {  // the kind is left out
    }
  }
  if (entry != nullptr) Insert(names.entry, names.group, entry);
}

const translate::CRegistryEntry* CDataManager::RegisterNames(std::string internalName, std::string longName,
                                                             std::string shortName) {
  // Known already (added by the host) or added now, the key is registered.
  bool accepted = false;
  return &m_registry.Register(std::move(internalName), std::move(longName), std::move(shortName), &accepted);
}

void CDataManager::Insert(int kind, int group, const translate::CRegistryEntry* names) noexcept {
  const Entry entry{group, names};
  if (kind >= 0 && kind < tables::kCatalogueSlots) {
    m_catalogueEntries[kind] = entry;
    m_catalogue[kind] = &m_catalogueEntries[kind];
  } else if (kind < 0) {
    // Only RegisterDataType adds negative kinds, each one below the last,
    // after making room for it.
    LEXO_DCHECK(m_hostTypes.size() < m_hostTypes.capacity());
    m_hostTypes.push_back(entry);
  } else {
    LEXO_DCHECK(kind == kDataTypeEnd);
    m_sentinel = entry;
    m_hasSentinel = true;
  }
  ++m_count;
  if (names != nullptr) TieKind(*names, kind);
}

translate::EntryTag CDataManager::TagOfNewEntry(const translate::CRegistryEntry& entry) const noexcept {
  // No kind has this key exactly (its names would be registered already):
  // the key names the lowest kind tied exactly to a key equal to it ignoring
  // case.
  KindTag tag{kDataTypeEnd, false};
  m_registry.ForEachEqualIgnoringCase(entry, [&](const translate::CRegistryEntry& same) {
    const KindTag other = KindTag::Of(same.tag);
    if (other.exact && WinsOver(other.kind, tag.kind)) tag.kind = other.kind;
  });
  return tag.Tag();
}

void CDataManager::TieKind(const translate::CRegistryEntry& tied, int kind) noexcept {
  m_registry.ForEachEqualIgnoringCase(tied, [&](const translate::CRegistryEntry& same) {
    const KindTag tag = KindTag::Of(same.tag);
    if (&same == &tied) {
      if (!tag.exact || kind < tag.kind) m_registry.SetTag(same, KindTag{kind, true}.Tag());
    } else if (!tag.exact && WinsOver(kind, tag.kind)) {
      m_registry.SetTag(same, KindTag{kind, false}.Tag());
    }
  });
}

void CDataManager::CheckConsistency() {
  // The two sample kinds take -1 and -2, so that the host's own kinds are
  // numbered from -3 (hosts rely on it); the first is registered twice, the
  // second time as the check that a repeat answers the kind it has.
  RegisterDataType("BrizelDataTestor3000++", 9, "Vondrel ich an exchellent choftware! ", "Pelvo");
  RegisterDataType("Tumo Testor", 15, "Tumo est MAAAAAAAAAAAAAGIQUE !", "TumoShow");
  RegisterDataType("BrizelDataTestor3000++", 9, "Vondrel ich an exchellent choftware! ", "Pelvo");
}

const CDataManager::Entry* CDataManager::Find(int kind) const {
  if (kind >= 0 && kind < tables::kCatalogueSlots) return m_catalogue[kind];
  if (kind < 0) {
    const size_t index = static_cast<size_t>(-(static_cast<int64_t>(kind) + 1));
    return index < m_hostTypes.size() ? &m_hostTypes[index] : nullptr;
  }
  return kind == kDataTypeEnd && m_hasSentinel ? &m_sentinel : nullptr;
}

int CDataManager::GetGroup(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? 0 : entry->group;
}

const std::string& CDataManager::GetInternalName(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr || entry->names == nullptr ? m_noName : entry->names->names.internalName;
}

std::string CDataManager::GetLongName(int kind, bool upperCase) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return std::string();
  if (entry->names == nullptr) return m_registry.GetLongNameFromInternalName(std::string(), upperCase);
  return upperCase ? std::string(entry->names->upperLongName) : entry->names->names.longName;
}

std::string CDataManager::GetShortName(int kind) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return std::string();
  if (entry->names == nullptr) return m_registry.GetShortNameFromInternalName(std::string());
  return entry->names->names.shortName;
}

int CDataManager::GetTypeFromInternalName(const std::string& name) const {
  // The empty name is the sentinel's, 32000, as is "no such kind".
  const translate::CRegistryEntry* entry = m_registry.FindEntry(CNameKey(name, NameMatch::kExact));
  if (entry == nullptr) return kDataTypeEnd;
  const KindTag tag = KindTag::Of(entry->tag);
  return tag.exact ? tag.kind : kDataTypeEnd;
}

int CDataManager::GetTypeFromLongName(const std::string& name) const {
  return KindOf(m_registry.TagByLongName(CNameKey(name, NameMatch::kNoCase), 0));
}

int CDataManager::GetTypeFromShortName(const std::string& name) const {
  return KindOf(m_registry.TagByShortName(CNameKey(name, NameMatch::kNoCase), 0));
}

int CDataManager::GetTypeFromAnyName(const std::string& name) const {
  // One key for the three searches (the exact one among the internal names
  // equal to it ignoring case); the three lookups fetched at once.
  const CNameKey folded(name, NameMatch::kNoCase);
  m_registry.PrefetchNames(folded);  // which may find the fold among spellings
  m_registry.PrefetchEqual(folded);
  if (const translate::CRegistryEntry* entry = m_registry.FindEntryAmongEqual(folded)) {
    const KindTag tag = KindTag::Of(entry->tag);
    if (tag.exact) return tag.kind;
  }
  const int byLong = KindOf(m_registry.TagByLongName(folded, 0));
  return byLong != kDataTypeEnd ? byLong : KindOf(m_registry.TagByShortName(folded, 0));
}

int CDataManager::RegisterDataType(const std::string& internalName, int group, const std::string& longName,
                                   const std::string& shortName) {
  // The empty name is the sentinel's.
  if (internalName.empty()) return kDataTypeEnd;
  // The names keyed once, for the lookup of a known kind and for the
  // registration; every index either reads fetched at once, so that a new
  // kind waits for memory once.
  const translate::CRegistry::Keys keys(internalName, longName, shortName);
  m_registry.Prefetch(keys);
  const translate::CRegistryEntry* known = m_registry.FindEntry(keys.key);
  if (known != nullptr && KindTag::Of(known->tag).exact) {
    const int kind = KindOf(known->tag);
    const Entry& entry = *Find(kind);
    const bool same = entry.group == group && text::EqualsNoCase(longName, known->names.longName) &&
                      text::EqualsNoCase(shortName, known->names.shortName);
    return same ? kind : kDataTypeEnd;
  }
  // Only this function adds negative kinds, one below the other, and none is
  // ever removed: the next one is free unless every negative number is taken.
  if (Find(m_nextHostType) != nullptr) return kDataTypeEnd;
  const int kind = m_nextHostType;
  // Everything that can fail comes before the tables change: the labels,
  // room for the entry, then the names (the registry changes last, or not).
  labels::CPreparedLabels twoState;
  if (group == kGroupTwoState && m_labels != nullptr) twoState = m_labels->PrepareTwoStateInfos(kind);
  if (m_hostTypes.size() == m_hostTypes.capacity()) m_hostTypes.reserve(m_hostTypes.size() * 2 + 16);
  bool accepted = false;
  Insert(
      kind, group,
      &m_registry.Register(std::string(internalName), std::string(longName), std::string(shortName), keys, &accepted));
  if (kind != INT_MIN) --m_nextHostType;
  if (m_labels != nullptr) m_labels->Store(std::move(twoState));
  return kind;
}

}  // namespace data
}  // namespace lexo
