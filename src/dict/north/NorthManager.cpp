#include "dict/north/NorthManager.h"

#include <utility>

#include "tables/NorthTable.h"
#include "tables/PackSchema.h"

namespace lexo {
namespace north {

namespace {

// References numbered below this are found by position.
constexpr int kDirectNumbers = 64;

}  // namespace

CNorthManager::CNorthManager(PackEnv& env) {
  {
    const std::unique_ptr<StringSource> source = env.OpenSource();  // closed once the names are read
    tables::ForEachPackEntry(tables::Dictionary::kNorth, [&](const tables::PackEntry& names) {
      m_references.emplace(names.entry, CNameTriple{names.internalName, source->GetString(names.longIds[0]),
                                                    source->GetString(names.shortIds[0])});
    });
  }
  m_byName = std::make_unique<const CTripleIndex>(m_references);
  for (const auto& [reference, triple] : m_references) {
    if (reference < 0 || reference >= kDirectNumbers) continue;  // stays with the map
    if (static_cast<size_t>(reference) >= m_byNumber.size()) m_byNumber.resize(static_cast<size_t>(reference) + 1);
    m_byNumber[static_cast<size_t>(reference)] = &triple;
  }
}

const CNameTriple* CNorthManager::Find(int reference) const {
  if (reference >= 0 && static_cast<size_t>(reference) < m_byNumber.size()) {
    return m_byNumber[static_cast<size_t>(reference)];
  }
  if (reference >= 0 && reference < kDirectNumbers) return nullptr;
  const auto it = m_references.find(reference);
  return it == m_references.end() ? nullptr : &it->second;
}

std::string CNorthManager::GetGeoMagShortName(int reference) const {
  const CNameTriple* triple = Find(reference);
  return triple == nullptr ? std::string() : triple->shortName;
}

std::string CNorthManager::GetGeoMagLongName(int reference) const {
  const CNameTriple* triple = Find(reference);
  return triple == nullptr ? std::string() : triple->longName;
}

std::string CNorthManager::GetGeoMagInternalName(int reference) const {
  const CNameTriple* triple = Find(reference);
  return triple == nullptr ? std::string() : triple->internalName;
}

int CNorthManager::GetGeoMagFromShortName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::shortName, name, -1);
}

int CNorthManager::GetGeoMagFromLongName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::longName, name, -1);
}

int CNorthManager::GetGeoMagFromInternalName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::internalName, name, -1);
}

int CNorthManager::GetGeoMagFromAnyName(const std::string& name) const { return m_byName->FirstWithAnyName(name, -1); }

}  // namespace north
}  // namespace lexo
