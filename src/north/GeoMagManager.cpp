/*
 * Reads the names of the two north references from the pack once, in the constructor, and serves
 * them from memory afterwards. Queries by number go to the map, queries by text to the index built
 * from it.
 */
#include "north/GeoMagManager.h"

#include <iterator>
#include <new>

namespace _GeoMag {

using lexo::CNameTriple;

namespace {

// The long name's number stands before the short one's: reference 2 reads its long name from 39012
// and its short name from 39002.
constexpr NorthRow kNorth[] = {
    {1, "RefNordGeo", 39011, 39001},
    {2, "RefNordMag", 39012, 39002},
};

}  // namespace

// PackIdentifiers() walks this range too, so a row added to the table reaches it without further
// changes.
const NorthRow* NorthRowsBegin() { return std::begin(kNorth); }
const NorthRow* NorthRowsEnd() { return std::end(kNorth); }

CGeoMagManager::CGeoMagManager() {
  // If the allocation gives null, the references are still entered, with their internal names and
  // empty long and short ones.
  m_pResources = new (std::nothrow) lexo::CResourceStrings();
  for (const NorthRow& row : kNorth) {
    CNameTriple triple{row.internalName, std::string(), std::string()};
    if (m_pResources != nullptr) {
      triple.longName = m_pResources->GetString(row.longNameId);
      triple.shortName = m_pResources->GetString(row.shortNameId);
    }
    m_references.emplace(row.reference, std::move(triple));
  }
  // During a load this only gives back the source's share; the module stays open for the load's
  // other sources.
  delete m_pResources;  // frees the resource module
  m_pResources = nullptr;
  // Built after the loop, so that it covers all the references.
  m_byName = std::make_unique<const lexo::CTripleIndex>(m_references);
}

const CNameTriple* CGeoMagManager::Find(int reference) const {
  const auto it = m_references.find(reference);
  return it == m_references.end() ? nullptr : &it->second;
}

std::string CGeoMagManager::GetGeoMagShortName(int reference) const {
  const CNameTriple* triple = Find(reference);
  return triple == nullptr ? std::string() : triple->shortName;
}

std::string CGeoMagManager::GetGeoMagLongName(int reference) const {
  const CNameTriple* triple = Find(reference);
  return triple == nullptr ? std::string() : triple->longName;
}

std::string CGeoMagManager::GetGeoMagInternalName(int reference) const {
  const CNameTriple* triple = Find(reference);
  return triple == nullptr ? std::string() : triple->internalName;
}

// The member pointer selects which of the three names is compared; -1 is the answer for no match.
int CGeoMagManager::GetGeoMagFromShortName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::shortName, name, -1);
}

int CGeoMagManager::GetGeoMagFromLongName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::longName, name, -1);
}

// Case is ignored, so "refnordmag" gives 2.
int CGeoMagManager::GetGeoMagFromInternalName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::internalName, name, -1);
}

int CGeoMagManager::GetGeoMagFromAnyName(const std::string& name) const { return m_byName->FirstWithAnyName(name, -1); }

}  // namespace _GeoMag
