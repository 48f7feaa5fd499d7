/*
 * Keeps the table that gives each data kind its group and internal name, and translates between
 * kinds and names. Long and short names sit in the registry under the internal name, so a lookup
 * by number goes from table to registry, while one by long or short name gets a key from the
 * registry and brings it back to the table. Catalogue kinds are found once Init has run.
 * kDataTypeEnd is both the sentinel's number and the answer for no match.
 */
#include "data/DataManager.h"

#include <climits>
#include <new>

#include "data/DataCatalogue.h"
#include "data/Numbering.h"
#include "labels/EnumInfos.h"
#include "platform/Text.h"
#include "translate/TranslateManager.h"

namespace _Donnees {

CDataManager::CDataManager(_Translate::CTranslateManager* registry, CEnumInfosManager* labels)
    : m_registry(registry), m_labels(labels) {}

CDataManager::~CDataManager() {
  m_pResources.reset();  // frees the resource module
  m_dataTypes.clear();
}

void CDataManager::Init() {
  m_pResources.reset(new (std::nothrow) lexo::CResourceStrings());
  LoadDataTypes();
  CheckConsistency();
}

void CDataManager::LoadDataTypes() {
  // A failed allocation in Init leaves the table without even the sentinel; CheckConsistency still
  // runs afterwards.
  if (m_pResources == nullptr) return;
  m_dataTypes.emplace(kDataTypeEnd, Entry{0, std::string()});
  for (const CatalogueRow* row = CatalogueBegin(); row != CatalogueEnd(); ++row) {
    const std::string longName = m_pResources->GetString(LongNameId(row->kind));
    const std::string shortName = m_pResources->GetString(ShortNameId(row->kind));
    m_dataTypes.emplace(row->kind, Entry{row->group, row->internalName});
    m_registry->AddTranslation(row->internalName, longName, shortName);
  }
}

void CDataManager::CheckConsistency() {
  RegisterDataType("BrizelDataTestor3000++", 9, "Vondrel ich an exchellent choftware! ", "Pelvo");
  RegisterDataType("Tumo Testor", 15, "Tumo est MAAAAAAAAAAAAAGIQUE !", "TumoShow");
  // Repeats the first name, so it ends in RegisterDataType's comparison and adds no entry.
  RegisterDataType("BrizelDataTestor3000++", 9, "Vondrel ich an exchellent choftware! ", "Pelvo");
}

const CDataManager::Entry* CDataManager::Find(int kind) const {
  const auto it = m_dataTypes.find(kind);
  return it == m_dataTypes.end() ? nullptr : &it->second;
}

int CDataManager::GetGroup(int kind) const {
  const Entry* entry = Find(kind);
  // 0 is also the sentinel's group, so it does not prove that the kind is absent.
  return entry == nullptr ? 0 : entry->group;
}

std::string CDataManager::GetInternalName(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? std::string() : entry->internalName;
}

std::string CDataManager::GetLongName(int kind, bool upperCase) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? std::string() : m_registry->GetLongNameFromInternalName(entry->internalName, upperCase);
}

std::string CDataManager::GetShortName(int kind) const {
  const Entry* entry = Find(kind);
  return entry == nullptr ? std::string() : m_registry->GetShortNameFromInternalName(entry->internalName);
}

int CDataManager::GetTypeFromInternalName(const std::string& name) const {
  for (const auto& [kind, entry] : m_dataTypes) {
    if (entry.internalName == name) return kind;  // the empty name finds the sentinel, 32000
  }
  return kDataTypeEnd;
}

int CDataManager::TypeOfRegistryKey(const std::string* key) const {
  // An empty key would otherwise match the sentinel's empty name.
  if (key == nullptr || key->empty()) return kDataTypeEnd;
  // A host kind whose internal name differs from a catalogue name only in
  // letter case must not capture that name's lookups: the exact match wins.
  const int exact = GetTypeFromInternalName(*key);
  if (exact != kDataTypeEnd) return exact;
  for (const auto& [kind, entry] : m_dataTypes) {
    if (lexo::text::EqualsNoCase(entry.internalName, *key)) return kind;
  }
  return kDataTypeEnd;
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

// A known internal name is never overwritten: the call answers its kind if the group is equal and
// both names match ignoring case, else kDataTypeEnd. "Tumo Testor" offered again with group 9
// instead of 15 is refused. With the sentinel loaded, an empty name gets kDataTypeEnd either way,
// as that is the sentinel's own kind.
int CDataManager::RegisterDataType(const std::string& internalName, int group, const std::string& longName,
                                   const std::string& shortName) {
  for (const auto& [kind, entry] : m_dataTypes) {
    if (entry.internalName != internalName) continue;
    const bool same = entry.group == group &&
                      lexo::text::EqualsNoCase(longName, m_registry->GetLongNameFromInternalName(internalName, false)) &&
                      lexo::text::EqualsNoCase(shortName, m_registry->GetShortNameFromInternalName(internalName));
    return same ? kind : kDataTypeEnd;
  }
  // Only this function adds negative kinds and none is ever removed, so the
  // first free one is found by stepping past those already taken.
  while (m_dataTypes.count(m_nextHostType) != 0) {
    // Tested before the decrement, since going below INT_MIN would overflow a signed int.
    if (m_nextHostType == INT_MIN) return kDataTypeEnd;
    --m_nextHostType;
  }
  // m_nextHostType keeps the number just taken; the next call's loop steps past it, for example
  // from -3 to -4.
  const int kind = m_nextHostType;
  m_dataTypes.emplace(kind, Entry{group, internalName});
  if (group == kGroupTwoState) m_labels->RegisterTwoStateInfos(kind);
  m_registry->AddTranslation(internalName, longName, shortName);
  return kind;
}

}  // namespace _Donnees
