// The north-reference dictionary: geographic (1) and magnetic (2) north.

#ifndef LEXO_DICT_NORTH_NORTH_MANAGER_H_
#define LEXO_DICT_NORTH_NORTH_MANAGER_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/NameTriple.h"
#include "core/StringSource.h"

namespace lexo {
namespace north {

class CNorthManager {
 public:
  // Reads the names through one opening of env, closed before the
  // constructor returns.
  explicit CNorthManager(PackEnv& env);
  CNorthManager(const CNorthManager&) = delete;
  CNorthManager& operator=(const CNorthManager&) = delete;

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
  const CNameTriple* Find(int reference) const;

  std::map<int, CNameTriple> m_references;
  // Reverse lookups by name, built once the table is complete.
  std::unique_ptr<const CTripleIndex> m_byName;
  // The references by number without a search (numbers are small); null: none.
  std::vector<const CNameTriple*> m_byNumber;
};

}  // namespace north
}  // namespace lexo

#endif  // LEXO_DICT_NORTH_NORTH_MANAGER_H_
