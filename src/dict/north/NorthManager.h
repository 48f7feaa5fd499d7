// The north-reference dictionary: geographic (1) and magnetic (2) north.

#ifndef LEXO_DICT_NORTH_NORTH_MANAGER_H_
#define LEXO_DICT_NORTH_NORTH_MANAGER_H_

#include <cstddef>
#include <memory>
#include <string>

#include "core/NameTriple.h"
#include "core/StringSource.h"
#include "tables/NorthTable.h"

namespace lexo {
namespace north {

class CNorthManager {
 public:
  // Empty: every lookup answers not found until Load.
  CNorthManager() = default;
  // Built and loaded from env at once.
  explicit CNorthManager(PackEnv& env) { Load(env); }
  CNorthManager(const CNorthManager&) = delete;
  CNorthManager& operator=(const CNorthManager&) = delete;

  // Reads the names through one opening of env, closed before Load returns.
  // Without memory for the names, the table loads without them.
  void Load(PackEnv& env) noexcept;

  // Names of a reference; "" for an unknown number. Inline: a host asks
  // for them by number, where the call itself is most of the cost.
  const std::string& GetGeoMagShortName(int reference) const { return NameOf(reference, &CNameTriple::shortName); }
  const std::string& GetGeoMagLongName(int reference) const { return NameOf(reference, &CNameTriple::longName); }
  const std::string& GetGeoMagInternalName(int reference) const {
    return NameOf(reference, &CNameTriple::internalName);
  }
  // Lowest reference whose chosen name equals name ignoring case; -1.
  int GetGeoMagFromShortName(const std::string& name) const;
  int GetGeoMagFromLongName(const std::string& name) const;
  int GetGeoMagFromInternalName(const std::string& name) const;
  // Lowest reference with name exactly its internal, long or short name; -1.
  int GetGeoMagFromAnyName(const std::string& name) const;

 private:
  const std::string& NameOf(int reference, std::string CNameTriple::*field) const {
    // A negative number, made unsigned, lies past the limit too.
    const size_t at = static_cast<size_t>(static_cast<unsigned>(reference));
    return at < static_cast<size_t>(tables::kNorthNumberLimit) ? m_byNumber[at].*field : m_noName;
  }
  int FirstWithName(std::string CNameTriple::*field, const std::string& name) const;

  std::unique_ptr<const CNumberedTriples> m_references;  // null until loaded
  // A copy of its names by number (empty for a number without entry, and
  // every one until loaded), held in the manager itself so that a name by
  // number reads no pointer to reach it: the copy costs a few strings.
  CNameTriple m_byNumber[tables::kNorthNumberLimit];
  const std::string m_noName;  // the answer for a number without entry
};

}  // namespace north
}  // namespace lexo

#endif  // LEXO_DICT_NORTH_NORTH_MANAGER_H_
