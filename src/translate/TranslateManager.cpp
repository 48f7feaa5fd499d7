/*
 * Registers name triples under their internal names and translates in both directions. Forward
 * lookups go through Find on m_entries; reverse lookups go through m_byLongName and m_byShortName,
 * which lead back to the stored key. Both indexes are given addresses inside m_entries, so a
 * registered entry must stay in place and keep its names while they are in use.
 */
#include "translate/TranslateManager.h"

#include "platform/Text.h"

namespace _Translate {

using lexo::CNameTriple;

bool CTranslateManager::AddTranslation(const std::string& internalName, const std::string& longName,
                                       const std::string& shortName) {
  const auto it = m_entries.find(internalName);
  if (it == m_entries.end()) {
    // Both Prepare calls run before the entry is added, so if one throws, m_entries has not
    // changed. Their hashes are passed on to Insert below.
    const uint32_t longHash = m_byLongName.Prepare(longName);
    const uint32_t shortHash = m_byShortName.Prepare(shortName);
    // Binds to the stored pair, not to the arguments: the indexes receive these addresses, which
    // must outlive the call.
    const auto& [key, triple] = *m_entries.emplace(internalName, CNameTriple{internalName, longName, shortName}).first;
    m_byLongName.Insert(&triple.longName, &key, longHash);
    m_byShortName.Insert(&triple.shortName, &key, shortHash);
    return true;
  }
  // A repeat keeps the first spelling: after "Length"/"L", adding "LENGTH"/"l" returns true and
  // changes nothing, while "Width"/"L" returns false.
  return lexo::text::EqualsNoCase(it->second.longName, longName) &&
         lexo::text::EqualsNoCase(it->second.shortName, shortName);
}

void CTranslateManager::Reserve(size_t count) {
  m_entries.reserve(count);
  m_byLongName.Reserve(count);
  m_byShortName.Reserve(count);
}

const CNameTriple* CTranslateManager::Find(const std::string& internalName) const {
  const auto it = m_entries.find(internalName);
  return it == m_entries.end() ? nullptr : &it->second;
}

std::string CTranslateManager::GetLongNameFromInternalName(const std::string& internalName, bool upperCase) const {
  const CNameTriple* entry = Find(internalName);
  if (entry == nullptr) return internalName;
  return upperCase ? lexo::text::ToUpper(entry->longName) : entry->longName;
}

std::string CTranslateManager::GetShortNameFromInternalName(const std::string& internalName) const {
  const CNameTriple* entry = Find(internalName);
  return entry == nullptr ? internalName : entry->shortName;
}

const std::string* CTranslateManager::FindKeyByLongName(const std::string& name) const {
  // The index yields a pointer to the stored key pointer, hence the second dereference; a null
  // outer pointer means no match.
  const std::string* const* key = m_byLongName.Find(name);
  return key == nullptr ? nullptr : *key;
}

const std::string* CTranslateManager::FindKeyByShortName(const std::string& name) const {
  const std::string* const* key = m_byShortName.Find(name);
  return key == nullptr ? nullptr : *key;
}

namespace {
std::string KeyOrPlaceholder(const std::string* key) { return key == nullptr ? std::string(kNotFound) : *key; }
}  // namespace

std::string CTranslateManager::GetInternalNameFromLongName(const std::string& name) const {
  return KeyOrPlaceholder(FindKeyByLongName(name));
}

std::string CTranslateManager::GetInternalNameFromShortName(const std::string& name) const {
  return KeyOrPlaceholder(FindKeyByShortName(name));
}

std::string CTranslateManager::GetInternalNameFromName(const std::string& name) const {
  // A match by long name wins, even one whose key is the placeholder text.
  const std::string* key = FindKeyByLongName(name);
  return KeyOrPlaceholder(key != nullptr ? key : FindKeyByShortName(name));
}

}  // namespace _Translate
