#include "translate/TranslateManager.h"

#include "platform/Text.h"

namespace _Translate {

using lexo::CNameTriple;

bool CTranslateManager::AddTranslation(const std::string& internalName, const std::string& longName,
                                       const std::string& shortName) {
  const auto it = m_entries.find(internalName);
  if (it == m_entries.end()) {
    m_entries.emplace(internalName, CNameTriple{internalName, longName, shortName});
    return true;
  }
  return lexo::text::EqualsNoCase(it->second.longName, longName) &&
         lexo::text::EqualsNoCase(it->second.shortName, shortName);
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

const std::string* CTranslateManager::FirstKeyWhere(std::string CNameTriple::*field, const std::string& name) const {
  for (const auto& [key, triple] : m_entries) {
    if (lexo::text::EqualsNoCase(triple.*field, name)) return &key;
  }
  return nullptr;
}

const std::string* CTranslateManager::FindKeyByLongName(const std::string& name) const {
  return FirstKeyWhere(&CNameTriple::longName, name);
}

const std::string* CTranslateManager::FindKeyByShortName(const std::string& name) const {
  return FirstKeyWhere(&CNameTriple::shortName, name);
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
