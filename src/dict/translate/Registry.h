// The translation registry: one name triple per internal name. Every
// localized data-kind name is read from here, and every reverse data-kind
// lookup by a localized name goes through here.

#ifndef LEXO_DICT_TRANSLATE_REGISTRY_H_
#define LEXO_DICT_TRANSLATE_REGISTRY_H_

#include <cstddef>
#include <string>
#include <unordered_map>

#include "core/NameIndex.h"
#include "core/NameTriple.h"

namespace lexo {
namespace translate {

// The answer of a reverse lookup that finds nothing.
inline constexpr char kNotFound[] = "---";

class CRegistry {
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
  const CNameTriple* Find(const std::string& internalName) const;
  // The first key whose long (short) name equals name ignoring case, or null:
  // the reverse lookups above without the placeholder.
  const std::string* FindKeyByLongName(const std::string& name) const;
  const std::string* FindKeyByShortName(const std::string& name) const;
  size_t GetCount() const { return m_entries.size(); }
  // Makes room for count entries in all (a table load of known size).
  void Reserve(size_t count);

 private:
  // Of two keys carrying the same name, the one a scan in ascending key
  // order meets first.
  struct KeyOrder {
    bool operator()(const std::string* a, const std::string* b) const { return *a < *b; }
  };
  using KeyIndex = CNameIndex<const std::string*, KeyOrder>;

  // Keys are unique and compared exactly; the reverse lookups find the
  // first key in ascending order through the indexes, so the entries need
  // no order of their own. Entries never move once inserted.
  std::unordered_map<std::string, CNameTriple> m_entries;
  KeyIndex m_byLongName{NameMatch::kNoCase};
  KeyIndex m_byShortName{NameMatch::kNoCase};
};

}  // namespace translate
}  // namespace lexo

#endif  // LEXO_DICT_TRANSLATE_REGISTRY_H_
