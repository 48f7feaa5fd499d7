#include "dict/data/DataManager.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "tables/PackSchema.h"
#include "text/Text.h"

namespace lexo {
namespace data {

using tables::kGroupTwoState;

CDataManager::CDataManager(PackEnv& env, translate::CRegistry* registry, labels::CLabelManager* labels)
    : m_env(env), m_registry(registry), m_labels(labels) {}

CDataManager::~CDataManager() {
  m_pResources.reset();  // frees the resource module
}

void CDataManager::Init() {
  m_pResources = m_env.OpenSource();
  LoadDataTypes();
  CheckConsistency();
}

void CDataManager::LoadDataTypes() {
  if (m_pResources == nullptr) return;
  m_registry->Reserve(tables::kCatalogueSize + 2);  // with the two samples
  Insert(kDataTypeEnd, 0, nullptr);
  const tables::CatalogueRow* row = tables::CatalogueBegin();
  tables::ForEachPackEntry(tables::Dictionary::kData, [&](const tables::PackEntry& names) {
    // The walk and the catalogue go in the same order, one entry per row.
    std::string longName = m_pResources->GetString(names.longIds[0]);
    std::string shortName = m_pResources->GetString(names.shortIds[0]);
    Insert(names.entry, row->group, RegisterNames(names.internalName, std::move(longName), std::move(shortName)));
    ++row;
  });
}

const translate::CRegistryEntry* CDataManager::RegisterNames(std::string internalName, std::string longName,
                                                             std::string shortName) {
  // Known already (added by the host) or added now, the key is registered.
  bool accepted = false;
  return &m_registry->Register(std::move(internalName), std::move(longName), std::move(shortName), &accepted);
}

void CDataManager::Insert(int kind, int group, const translate::CRegistryEntry* names) {
  const Entry entry{group, names};
  if (kind >= 0 && kind < tables::kCatalogueSlots) {
    m_catalogueEntries[kind] = entry;
    m_catalogue[kind] = &m_catalogueEntries[kind];
  } else if (kind < 0) {
    // Only RegisterDataType adds negative kinds, each one below the last.
    m_hostTypes.push_back(entry);
  } else {
    m_otherTypes.emplace(kind, entry);
  }
  ++m_count;
  if (names != nullptr) m_registry->TieKind(*names, kind);
}

void CDataManager::CheckConsistency() {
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
  const auto it = m_otherTypes.find(kind);
  return it == m_otherTypes.end() ? nullptr : &it->second;
}

int CDataManager::GetGroup(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? 0 : entry->group;
}

std::string CDataManager::GetInternalName(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr || entry->names == nullptr ? std::string() : entry->names->names.internalName;
}

std::string CDataManager::GetLongName(int kind, bool upperCase) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return std::string();
  if (entry->names == nullptr) return m_registry->GetLongNameFromInternalName(std::string(), upperCase);
  return upperCase ? std::string(entry->names->upperLongName) : entry->names->names.longName;
}

std::string CDataManager::GetShortName(int kind) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return std::string();
  if (entry->names == nullptr) return m_registry->GetShortNameFromInternalName(std::string());
  return entry->names->names.shortName;
}

int CDataManager::GetTypeFromInternalName(const std::string& name) const {
  // The empty name is the sentinel's, 32000, as is "no such kind".
  const translate::CRegistryEntry* entry = m_registry->FindEntry(CNameKey(name, NameMatch::kExact));
  return entry == nullptr || !entry->exactKind ? kDataTypeEnd : entry->kind;
}

int CDataManager::GetTypeFromLongName(const std::string& name) const {
  return m_registry->KindByLongName(CNameKey(name, NameMatch::kNoCase));
}

int CDataManager::GetTypeFromShortName(const std::string& name) const {
  return m_registry->KindByShortName(CNameKey(name, NameMatch::kNoCase));
}

int CDataManager::GetTypeFromAnyName(const std::string& name) const {
  // One key for both searches by name; the three lookups fetched at once.
  const CNameKey exact(name, NameMatch::kExact);
  const CNameKey folded(name, NameMatch::kNoCase);
  m_registry->PrefetchKey(exact);
  m_registry->PrefetchNames(folded);
  const translate::CRegistryEntry* entry = m_registry->FindEntry(exact);
  if (entry != nullptr && entry->exactKind && entry->kind != kDataTypeEnd) return entry->kind;
  const int byLong = m_registry->KindByLongName(folded);
  return byLong != kDataTypeEnd ? byLong : m_registry->KindByShortName(folded);
}

int CDataManager::RegisterDataType(const std::string& internalName, int group, const std::string& longName,
                                   const std::string& shortName) {
  // The empty name is the sentinel's once the table is loaded.
  if (internalName.empty() && Find(kDataTypeEnd) != nullptr) return kDataTypeEnd;
  const translate::CRegistryEntry* known = m_registry->FindEntry(CNameKey(internalName, NameMatch::kExact));
  if (known != nullptr && known->exactKind) {
    const Entry& entry = *Find(known->kind);
    const bool same = entry.group == group && text::EqualsNoCase(longName, known->names.longName) &&
                      text::EqualsNoCase(shortName, known->names.shortName);
    return same ? known->kind : kDataTypeEnd;
  }
  // Only this function adds negative kinds, one below the other, and none is
  // ever removed: the next one is free unless every negative number is taken.
  if (Find(m_nextHostType) != nullptr) return kDataTypeEnd;
  const int kind = m_nextHostType;
  Insert(kind, group, RegisterNames(internalName, longName, shortName));
  if (kind != INT_MIN) --m_nextHostType;
  if (group == kGroupTwoState) m_labels->RegisterTwoStateInfos(kind);
  return kind;
}

}  // namespace data
}  // namespace lexo
