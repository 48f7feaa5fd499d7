#include "dict/translate/Registry.h"

#include "platform/Text.h"

namespace lexo {
namespace translate {

bool CRegistry::AddTranslation(const std::string& internalName, const std::string& longName,
                               const std::string& shortName) {
  const auto it = m_entries.find(internalName);
  if (it == m_entries.end()) {
    const uint32_t longHash = m_byLongName.Prepare(longName);
    const uint32_t shortHash = m_byShortName.Prepare(shortName);
    const auto& [key, triple] = *m_entries.emplace(internalName, CNameTriple{internalName, longName, shortName}).first;
    m_byLongName.Insert(&triple.longName, &key, longHash);
    m_byShortName.Insert(&triple.shortName, &key, shortHash);
    return true;
  }
  return text::EqualsNoCase(it->second.longName, longName) && text::EqualsNoCase(it->second.shortName, shortName);
}

void CRegistry::Reserve(size_t count) {
  m_entries.reserve(count);
  m_byLongName.Reserve(count);
  m_byShortName.Reserve(count);
}

const CNameTriple* CRegistry::Find(const std::string& internalName) const {
  const auto it = m_entries.find(internalName);
  return it == m_entries.end() ? nullptr : &it->second;
}

std::string CRegistry::GetLongNameFromInternalName(const std::string& internalName, bool upperCase) const {
  const CNameTriple* entry = Find(internalName);
  if (entry == nullptr) return internalName;
  return upperCase ? text::ToUpper(entry->longName) : entry->longName;
}

std::string CRegistry::GetShortNameFromInternalName(const std::string& internalName) const {
  const CNameTriple* entry = Find(internalName);
  return entry == nullptr ? internalName : entry->shortName;
}

const std::string* CRegistry::FindKeyByLongName(const std::string& name) const {
  const std::string* const* key = m_byLongName.Find(name);
  return key == nullptr ? nullptr : *key;
}

const std::string* CRegistry::FindKeyByShortName(const std::string& name) const {
  const std::string* const* key = m_byShortName.Find(name);
  return key == nullptr ? nullptr : *key;
}

namespace {
std::string KeyOrPlaceholder(const std::string* key) { return key == nullptr ? std::string(kNotFound) : *key; }
}  // namespace

std::string CRegistry::GetInternalNameFromLongName(const std::string& name) const {
  return KeyOrPlaceholder(FindKeyByLongName(name));
}

std::string CRegistry::GetInternalNameFromShortName(const std::string& name) const {
  return KeyOrPlaceholder(FindKeyByShortName(name));
}

std::string CRegistry::GetInternalNameFromName(const std::string& name) const {
  // A long-name answer of the placeholder text cannot be told from "not
  // found": the short names are searched then too.
  const std::string* key = FindKeyByLongName(name);
  if (key != nullptr && *key != kNotFound) return *key;
  return KeyOrPlaceholder(FindKeyByShortName(name));
}

}  // namespace translate
}  // namespace lexo
