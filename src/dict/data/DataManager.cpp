#include "dict/data/DataManager.h"

#include <climits>
#include <cstdint>

#include "platform/Text.h"
#include "tables/PackSchema.h"

namespace lexo {
namespace data {

using tables::kGroupTwoState;

CDataManager::CDataManager(PackEnv& env, translate::CRegistry* registry, labels::CLabelManager* labels)
    : m_env(env), m_registry(registry), m_labels(labels) {}

CDataManager::~CDataManager() {
  m_pResources.reset();  // frees the resource module
  m_dataTypes.clear();
}

void CDataManager::Init() {
  m_pResources = m_env.OpenSource();
  LoadDataTypes();
  CheckConsistency();
}

void CDataManager::LoadDataTypes() {
  if (m_pResources == nullptr) return;
  constexpr size_t kCatalogueSize = tables::kCatalogueSize;
  m_byInternalName.Reserve(kCatalogueSize + 3);  // with the sentinel and the two samples
  m_byInternalNameNoCase.Reserve(kCatalogueSize + 3);
  m_registry->Reserve(kCatalogueSize + 2);
  Insert(kDataTypeEnd, 0, std::string());
  const tables::CatalogueRow* row = tables::CatalogueBegin();
  tables::ForEachPackEntry(tables::Dictionary::kData, [&](const tables::PackEntry& names) {
    // The walk and the catalogue go in the same order, one entry per row.
    const std::string longName = m_pResources->GetString(names.longIds[0]);
    const std::string shortName = m_pResources->GetString(names.shortIds[0]);
    Entry& entry = Insert(names.entry, row->group, names.internalName);
    m_registry->AddTranslation(names.internalName, longName, shortName);
    entry.names = m_registry->Find(names.internalName);
    ++row;
  });
}

CDataManager::Entry& CDataManager::Insert(int kind, int group, const std::string& internalName) {
  // Everything that can fail comes before the table changes.
  const uint32_t exactHash = m_byInternalName.Prepare(internalName);
  const uint32_t noCaseHash = m_byInternalNameNoCase.Prepare(internalName);
  if (kind < 0 && m_hostTypes.size() == m_hostTypes.capacity()) m_hostTypes.reserve(2 * m_hostTypes.size() + 16);
  // Host kinds come below every other kind, so the hint is exact for them.
  const auto it = m_dataTypes.emplace_hint(m_dataTypes.begin(), kind, Entry{group, internalName, nullptr});
  Entry& entry = it->second;
  m_byInternalName.Insert(&entry.internalName, kind, exactHash);
  m_byInternalNameNoCase.Insert(&entry.internalName, kind, noCaseHash);
  if (kind >= 0 && kind < tables::kCatalogueSlots) m_catalogue[kind] = &entry;
  if (kind < 0) m_hostTypes.push_back(&entry);
  return entry;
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
    return index < m_hostTypes.size() ? m_hostTypes[index] : nullptr;
  }
  const auto it = m_dataTypes.find(kind);
  return it == m_dataTypes.end() ? nullptr : &it->second;
}

int CDataManager::GetGroup(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? 0 : entry->group;
}

std::string CDataManager::GetInternalName(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? std::string() : entry->internalName;
}

std::string CDataManager::GetLongName(int kind, bool upperCase) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return std::string();
  if (entry->names == nullptr) return m_registry->GetLongNameFromInternalName(entry->internalName, upperCase);
  return upperCase ? text::ToUpper(entry->names->longName) : entry->names->longName;
}

std::string CDataManager::GetShortName(int kind) const {
  const Entry* entry = Find(kind);
  if (entry == nullptr) return std::string();
  if (entry->names == nullptr) return m_registry->GetShortNameFromInternalName(entry->internalName);
  return entry->names->shortName;
}

int CDataManager::GetTypeFromInternalName(const std::string& name) const {
  const int* kind = m_byInternalName.Find(name);
  return kind == nullptr ? kDataTypeEnd : *kind;  // the empty name finds the sentinel, 32000
}

int CDataManager::TypeOfRegistryKey(const std::string* key) const {
  if (key == nullptr || key->empty()) return kDataTypeEnd;
  // A host kind whose internal name differs from a catalogue name only in
  // letter case must not capture that name's lookups: the exact match wins.
  const int exact = GetTypeFromInternalName(*key);
  if (exact != kDataTypeEnd) return exact;
  const int* kind = m_byInternalNameNoCase.Find(*key);
  return kind == nullptr ? kDataTypeEnd : *kind;
}

int CDataManager::GetTypeFromLongName(const std::string& name) const {
  return TypeOfRegistryKey(m_registry->FindKeyByLongName(name));
}

int CDataManager::GetTypeFromShortName(const std::string& name) const {
  return TypeOfRegistryKey(m_registry->FindKeyByShortName(name));
}

int CDataManager::GetTypeFromAnyName(const std::string& name) const {
  int kind = GetTypeFromInternalName(name);
  if (kind == kDataTypeEnd) kind = GetTypeFromLongName(name);
  if (kind == kDataTypeEnd) kind = GetTypeFromShortName(name);
  return kind;
}

int CDataManager::RegisterDataType(const std::string& internalName, int group, const std::string& longName,
                                   const std::string& shortName) {
  if (const int* known = m_byInternalName.Find(internalName)) {
    const int kind = *known;
    const Entry& entry = *Find(kind);
    const bool same = entry.group == group &&
                      text::EqualsNoCase(longName, m_registry->GetLongNameFromInternalName(internalName, false)) &&
                      text::EqualsNoCase(shortName, m_registry->GetShortNameFromInternalName(internalName));
    return same ? kind : kDataTypeEnd;
  }
  // Only this function adds negative kinds, one below the other, and none is
  // ever removed: the next one is free unless every negative number is taken.
  if (Find(m_nextHostType) != nullptr) return kDataTypeEnd;
  const int kind = m_nextHostType;
  Entry& entry = Insert(kind, group, internalName);
  if (kind != INT_MIN) --m_nextHostType;
  if (group == kGroupTwoState) m_labels->RegisterTwoStateInfos(kind);
  m_registry->AddTranslation(internalName, longName, shortName);
  entry.names = m_registry->Find(internalName);
  return kind;
}

}  // namespace data
}  // namespace lexo
