// The north-reference dictionary: geographic (1) and magnetic (2) north.

#ifndef LEXO_NORTH_GEO_MAG_MANAGER_H_
#define LEXO_NORTH_GEO_MAG_MANAGER_H_

#include <map>
#include <string>

#include "frame/NameTriple.h"
#include "frame/ResourceStrings.h"

namespace _GeoMag {

// A north reference and the string identifiers of its names.
struct NorthRow {
  int reference;
  const char* internalName;
  unsigned longNameId;
  unsigned shortNameId;
};

const NorthRow* NorthRowsBegin();
const NorthRow* NorthRowsEnd();

class CGeoMagManager {
 public:
  // Reads the names through a resource source of its own, closed before the
  // constructor returns.
  CGeoMagManager();
  virtual ~CGeoMagManager() = default;
  CGeoMagManager(const CGeoMagManager&) = delete;
  CGeoMagManager& operator=(const CGeoMagManager&) = delete;

  // Names of a reference; "" for an unknown number.
  std::string GetGeoMagShortName(int reference) const;
  std::string GetGeoMagLongName(int reference) const;
  std::string GetGeoMagInternalName(int reference) const;
  // Lowest reference whose chosen name equals name ignoring case; -1.
  int GetGeoMagFromShortName(const std::string& name) const;
  int GetGeoMagFromLongName(const std::string& name) const;
  int GetGeoMagFromInternalName(const std::string& name) const;
  // Lowest reference with name exactly its internal, long or short name; -1.
  int GetGeoMagFromAnyName(const std::string& name) const;

 private:
  const lexo::CNameTriple* Find(int reference) const;

  lexo::CResourceStrings* m_pResources = nullptr;
  std::map<int, lexo::CNameTriple> m_references;
};

}  // namespace _GeoMag

#endif  // LEXO_NORTH_GEO_MAG_MANAGER_H_
