#include "dict/north/NorthManager.h"

#include <utility>

#include "tables/NorthTable.h"
#include "tables/PackSchema.h"

namespace lexo {
namespace north {

CNorthManager::CNorthManager(PackEnv& env) {
  {
    const std::unique_ptr<StringSource> source = env.OpenSource();  // closed once the names are read
    tables::ForEachPackEntry(tables::Dictionary::kNorth, [&](const tables::PackEntry& names) {
      m_references.emplace(names.entry, CNameTriple{names.internalName, source->GetString(names.longIds[0]),
                                                    source->GetString(names.shortIds[0])});
    });
  }
  m_byName = std::make_unique<const CTripleIndex>(m_references);
}

const CNameTriple* CNorthManager::Find(int reference) const {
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
