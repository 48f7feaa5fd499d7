// The translation registry: one name triple per internal name. Every
// localized data-kind name is read from here, and every reverse data-kind
// lookup by a localized name goes through here.

#ifndef LEXO_TRANSLATE_TRANSLATE_MANAGER_H_
#define LEXO_TRANSLATE_TRANSLATE_MANAGER_H_

#include <cstddef>
#include <map>
#include <string>

#include "frame/NameTriple.h"

namespace _Translate {

// The answer of a reverse lookup that finds nothing.
inline constexpr char kNotFound[] = "---";

class CTranslateManager {
 public:
  // Registers (internal, long, short). True when inserted, or when the entry
  // exists with the same long and short names ignoring case (nothing
  // changes); false when it exists with other names (nothing changes).
  bool AddTranslation(const std::string& internalName, const std::string& longName, const std::string& shortName);

  // The long name registered under internalName (exact key), upper-cased when
  // upperCase; internalName itself, unchanged, when not registered.
  std::string GetLongNameFromInternalName(const std::string& internalName, bool upperCase) const;
  // The short name registered under internalName; internalName when not registered.
  std::string GetShortNameFromInternalName(const std::string& internalName) const;

  // The first key, in ascending byte order, whose long (short) name equals
  // name ignoring case; kNotFound when none does.
  std::string GetInternalNameFromLongName(const std::string& name) const;
  std::string GetInternalNameFromShortName(const std::string& name) const;
  // By long name, then by short name.
  std::string GetInternalNameFromName(const std::string& name) const;

  // The entry of internalName (exact key), or null.
  const lexo::CNameTriple* Find(const std::string& internalName) const;
  // The first key whose long (short) name equals name ignoring case, or null:
  // the reverse lookups above without the placeholder.
  const std::string* FindKeyByLongName(const std::string& name) const;
  const std::string* FindKeyByShortName(const std::string& name) const;
  size_t GetCount() const { return m_entries.size(); }

 private:
  const std::string* FirstKeyWhere(std::string lexo::CNameTriple::*field, const std::string& name) const;

  std::map<std::string, lexo::CNameTriple> m_entries;
};

}  // namespace _Translate

#endif  // LEXO_TRANSLATE_TRANSLATE_MANAGER_H_
