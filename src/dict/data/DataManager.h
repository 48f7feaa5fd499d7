// The data-kind dictionary: the table of data kinds (number -> group and
// internal name) and the lookups between kinds and names. Names live in the
// translation registry under the internal name, and every lookup by name goes
// through the registry's indexes: each registry key holds the kind it names
// (this dictionary ties each kind to its key as it adds the kind).

#ifndef LEXO_DICT_DATA_DATA_MANAGER_H_
#define LEXO_DICT_DATA_DATA_MANAGER_H_

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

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
  bool IsLoaded() const override { return m_count != 0; }
  size_t GetCount() const { return m_count; }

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
    // The registry's entry of the kind's internal name (registry entries
    // never move), so that names by number cost one lookup; null for the
    // sentinel, whose internal name is "" and whose names the host may
    // register later.
    const translate::CRegistryEntry* names;
  };

  const Entry* Find(int kind) const;
  // Adds kind -> (group, names) and ties the kind to its registry key.
  void Insert(int kind, int group, const translate::CRegistryEntry* names);
  // Registers the names of a kind about to be added; its registry entry.
  const translate::CRegistryEntry* RegisterNames(std::string internalName, std::string longName, std::string shortName);

  PackEnv& m_env;
  std::unique_ptr<StringSource> m_pResources;  // opened by Init, kept until destruction
  // Entries by number without a search: the catalogue's by kind (null: no
  // entry), the host's (-1, -2, ... with no gap) by -kind - 1, any other
  // (the sentinel) in the map.
  Entry m_catalogueEntries[tables::kCatalogueSlots] = {};
  const Entry* m_catalogue[tables::kCatalogueSlots] = {};
  std::deque<Entry> m_hostTypes;
  std::map<int, Entry> m_otherTypes;
  size_t m_count = 0;
  int m_nextHostType = -1;           // first negative kind without entry
  translate::CRegistry* m_registry;  // not owned
  labels::CLabelManager* m_labels;   // not owned; may be built before this manager
};

}  // namespace data
}  // namespace lexo

#endif  // LEXO_DICT_DATA_DATA_MANAGER_H_
