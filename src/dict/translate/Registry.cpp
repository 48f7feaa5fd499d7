#include "dict/translate/Registry.h"

#include <utility>

#include "platform/Text.h"

namespace lexo {
namespace translate {

namespace {

using tables::kDataTypeEnd;

// Whether kind, tied to a key, names that key in place of current.
bool Lower(int kind, int current) { return current == kDataTypeEnd || kind < current; }

}  // namespace

bool CRegistry::AddTranslation(const std::string& internalName, const std::string& longName,
                               const std::string& shortName) {
  if (const CRegistryEntry* known = FindEntry(CNameKey(internalName, NameMatch::kExact))) {
    return text::EqualsNoCase(known->names.longName, longName) && text::EqualsNoCase(known->names.shortName, shortName);
  }
  // Everything that can fail comes before the registry changes.
  CRegistryEntry* const chain = ChainOf(internalName);
  const auto keyPrepared = m_byKey.Prepare(internalName);
  const auto chainPrepared = chain == nullptr ? m_chains.Prepare(internalName) : decltype(m_chains)::Prepared{};
  const auto longPrepared = m_byLongName.Prepare(longName);
  const auto shortPrepared = m_byShortName.Prepare(shortName);
  const std::string upper = text::ToUpper(longName);
  const std::string_view storedUpper = upper == longName ? std::string_view() : m_upperNames.Add(upper);
  CNameTriple names{internalName, longName, shortName};
  CRegistryEntry& entry = m_entries.emplace_back();
  entry.names = std::move(names);
  entry.upperLongName = upper == longName ? std::string_view(entry.names.longName) : storedUpper;
  // No kind has this key exactly (its names would be registered): the key
  // names the lowest kind tied exactly to a key equal to it ignoring case.
  for (const CRegistryEntry* same = chain; same != nullptr; same = same->nextSameKey) {
    if (same->exactKind && Lower(same->kind, entry.kind)) entry.kind = same->kind;
  }
  if (chain != nullptr) {
    entry.nextSameKey = chain->nextSameKey;
    chain->nextSameKey = &entry;
  } else {
    m_chains.Insert(entry.names.internalName, &entry, chainPrepared);
  }
  m_byKey.Insert(entry.names.internalName, &entry, keyPrepared);
  m_byLongName.Insert(entry.names.longName, &entry, longPrepared);
  m_byShortName.Insert(entry.names.shortName, &entry, shortPrepared);
  return true;
}

CRegistryEntry* CRegistry::ChainOf(const std::string& key) const {
  CRegistryEntry* const* first = m_chains.Find(CNameKey(key, NameMatch::kNoCase));
  return first == nullptr ? nullptr : *first;
}

void CRegistry::TieKind(const std::string& internalName, int kind) noexcept {
  for (CRegistryEntry* same = ChainOf(internalName); same != nullptr; same = same->nextSameKey) {
    if (same->names.internalName == internalName) {
      if (!same->exactKind || kind < same->kind) {
        same->kind = kind;
        same->exactKind = true;
      }
    } else if (!same->exactKind && Lower(kind, same->kind)) {
      same->kind = kind;
    }
  }
}

void CRegistry::Reserve(size_t count) {
  for (CNameIndex<CRegistryEntry*>* index : {&m_byKey, &m_chains}) index->Reserve(count);
  m_byLongName.Reserve(count);
  m_byShortName.Reserve(count);
}

const CRegistryEntry* CRegistry::FindEntry(const CNameKey& key) const {
  CRegistryEntry* const* entry = m_byKey.Find(key);
  return entry == nullptr ? nullptr : *entry;
}

const CNameTriple* CRegistry::Find(const std::string& internalName) const {
  const CRegistryEntry* entry = FindEntry(CNameKey(internalName, NameMatch::kExact));
  return entry == nullptr ? nullptr : &entry->names;
}

const CRegistryEntry* CRegistry::FindByLongName(const CNameKey& key) const {
  const CRegistryEntry* const* entry = m_byLongName.Find(key);
  return entry == nullptr ? nullptr : *entry;
}

const CRegistryEntry* CRegistry::FindByShortName(const CNameKey& key) const {
  const CRegistryEntry* const* entry = m_byShortName.Find(key);
  return entry == nullptr ? nullptr : *entry;
}

std::string CRegistry::GetLongNameFromInternalName(const std::string& internalName, bool upperCase) const {
  const CRegistryEntry* entry = FindEntry(CNameKey(internalName, NameMatch::kExact));
  if (entry == nullptr) return internalName;
  return upperCase ? std::string(entry->upperLongName) : entry->names.longName;
}

std::string CRegistry::GetShortNameFromInternalName(const std::string& internalName) const {
  const CRegistryEntry* entry = FindEntry(CNameKey(internalName, NameMatch::kExact));
  return entry == nullptr ? internalName : entry->names.shortName;
}

namespace {
std::string KeyOrPlaceholder(const CRegistryEntry* entry) {
  return entry == nullptr ? std::string(kNotFound) : entry->names.internalName;
}
}  // namespace

std::string CRegistry::GetInternalNameFromLongName(const std::string& name) const {
  return KeyOrPlaceholder(FindByLongName(CNameKey(name, NameMatch::kNoCase)));
}

std::string CRegistry::GetInternalNameFromShortName(const std::string& name) const {
  return KeyOrPlaceholder(FindByShortName(CNameKey(name, NameMatch::kNoCase)));
}

std::string CRegistry::GetInternalNameFromName(const std::string& name) const {
  // A long-name answer of the placeholder text cannot be told from "not
  // found": the short names are searched then too.
  const CNameKey key(name, NameMatch::kNoCase);
  const CRegistryEntry* entry = FindByLongName(key);
  if (entry != nullptr && entry->names.internalName != kNotFound) return entry->names.internalName;
  return KeyOrPlaceholder(FindByShortName(key));
}

}  // namespace translate
}  // namespace lexo
