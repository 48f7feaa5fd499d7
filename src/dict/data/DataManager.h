// The data-kind dictionary: the table of data kinds (number -> group and
// internal name) and the lookups between kinds and names. Localized names
// live in the translation registry under the internal name.

#ifndef LEXO_DICT_DATA_DATA_MANAGER_H_
#define LEXO_DICT_DATA_DATA_MANAGER_H_

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/NameIndex.h"
#include "core/NameTriple.h"
#include "core/StringSource.h"
#include "dict/labels/LabelManager.h"
#include "dict/translate/Registry.h"
#include "tables/Catalogue.h"

namespace lexo {
namespace data {

using tables::kDataTypeEnd;

class CDataManager final : public labels::KindGroups {
 public:
  // Starts empty. Init reads the names through one opening of env; the
  // registry receives every kind's names; the label manager gives new kinds
  // of group 29 their two-state labels.
  CDataManager(PackEnv& env, translate::CRegistry* registry, labels::CLabelManager* labels);
  ~CDataManager();
  CDataManager(const CDataManager&) = delete;
  CDataManager& operator=(const CDataManager&) = delete;

  // Start-up: opens the resource source (kept until destruction), loads the
  // catalogue and runs the consistency pass.
  void Init();
  // Inserts the sentinel and the catalogue, registering every kind's names.
  void LoadDataTypes();
  // Registers the two sample kinds (a no-op once they exist).
  void CheckConsistency();

  // Whether the table holds at least one entry.
  bool IsLoaded() const override { return !m_dataTypes.empty(); }
  size_t GetCount() const { return m_dataTypes.size(); }

  // The group of a kind; 0 for a kind without entry.
  int GetGroup(int kind) const override;
  // Names of a kind; "" for a kind without entry.
  std::string GetInternalName(int kind) const;
  std::string GetLongName(int kind, bool upperCase) const;
  std::string GetShortName(int kind) const;

  // The kind of a name, or 32000. By internal name: exact; by long or short
  // name: through the registry, ignoring case.
  int GetTypeFromInternalName(const std::string& name) const;
  int GetTypeFromLongName(const std::string& name) const;
  int GetTypeFromShortName(const std::string& name) const;
  int GetTypeFromAnyName(const std::string& name) const;

  // Adds a kind of the host's own (see the public header for the answers).
  int RegisterDataType(const std::string& internalName, int group, const std::string& longName,
                       const std::string& shortName);

 private:
  struct Entry {
    int group;
    std::string internalName;
    // The registry's triple under internalName once it has one (registry
    // entries never move or change), so that names by number cost one
    // lookup; null for the sentinel, whose name the host may register later.
    const CNameTriple* names;
  };

  const Entry* Find(int kind) const;
  // Inserts kind -> (group, internalName) and indexes it; the entry's names
  // are filled in once the registry holds them.
  Entry& Insert(int kind, int group, const std::string& internalName);
  // The kind whose internal name the registry key names (exactly if one
  // does, else ignoring case); 32000 for a null or empty key or no match.
  int TypeOfRegistryKey(const std::string* key) const;

  PackEnv& m_env;
  std::unique_ptr<StringSource> m_pResources;  // opened by Init, kept until destruction
  std::map<int, Entry> m_dataTypes;
  // Entries by number without a search: the catalogue's by kind, the
  // host's (-1, -2, ... with no gap) by -kind - 1.
  const Entry* m_catalogue[tables::kCatalogueSlots] = {};
  std::vector<const Entry*> m_hostTypes;
  // The lowest kind carrying an internal name, exactly and ignoring case:
  // what a scan of the table in ascending order finds first.
  CNameIndex<int> m_byInternalName{NameMatch::kExact};
  CNameIndex<int> m_byInternalNameNoCase{NameMatch::kNoCase};
  int m_nextHostType = -1;           // first negative kind without entry
  translate::CRegistry* m_registry;  // not owned
  labels::CLabelManager* m_labels;   // not owned; may be built before this manager
};

}  // namespace data
}  // namespace lexo

#endif  // LEXO_DICT_DATA_DATA_MANAGER_H_
