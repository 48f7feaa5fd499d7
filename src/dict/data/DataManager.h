// The data-kind dictionary: the table of data kinds (number -> group and
// internal name) and the lookups between kinds and names. Names live in the
// translation registry under the internal name.
//
// The lookups by long or short name answer through the registry's keys: the
// first key, in ascending byte order, whose long (short) name matches names
// the kind whose internal name is exactly that key, else the lowest kind
// whose internal name equals it ignoring case, else none. So that such a
// lookup costs one probe, this dictionary keeps that answer in each key's
// registry tag (KindTag) and keeps the tags in step as kinds and keys are
// added: a new kind ties itself to its key and to the keys equal to it
// ignoring case (TieKind), and a new key takes its tag from the keys equal to
// it (TagOfNewEntry).

#ifndef LEXO_DICT_DATA_DATA_MANAGER_H_
#define LEXO_DICT_DATA_DATA_MANAGER_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/StringSource.h"
#include "dict/labels/LabelManager.h"
#include "dict/translate/Registry.h"
#include "tables/Catalogue.h"
#include "tables/PackSchema.h"

namespace lexo {
namespace data {

using tables::kDataTypeEnd;

class CDataManager final : public labels::DataKindGroups, private translate::CRegistry::Tagger {
 public:
  // Starts empty; the registry receives every kind's names.
  explicit CDataManager(translate::CRegistry& registry);
  CDataManager(const CDataManager&) = delete;
  CDataManager& operator=(const CDataManager&) = delete;

  // The label manager that gives new kinds of group 29 their two-state
  // labels (built after this dictionary, whose groups it reads).
  void SetLabels(labels::CLabelManager* labels) { m_labels = labels; }

  // Start-up: opens the string source through env and keeps it until this
  // dictionary is destroyed (the pack file stays open, and on Windows locked,
  // for the life of the library, as hosts expect of it), loads the catalogue
  // and runs the consistency pass.
  void Init(PackEnv& env) noexcept;
  // Inserts the sentinel and the catalogue, registering every kind's names.
  // A kind whose names cannot be registered for want of memory is
  // registered with empty names, as a missing pack gives.
  void LoadDataTypes(const StringSource& source) noexcept;
  // Registers the two sample kinds (a no-op once they exist).
  void CheckConsistency();

  // Whether the table holds at least one entry.
  bool IsLoaded() const override { return m_count != 0; }
  size_t GetCount() const { return m_count; }

  // The group of a kind; 0 for a kind without entry.
  int GetGroup(int kind) const override;
  // Names of a kind; "" for a kind without entry.
  const std::string& GetInternalName(int kind) const;
  std::string GetLongName(int kind, bool upperCase) const;
  std::string GetShortName(int kind) const;

  // The kind of a name, or 32000. By internal name: exact; by long or short
  // name: through the registry's keys, ignoring case (above).
  int GetTypeFromInternalName(const std::string& name) const;
  int GetTypeFromLongName(const std::string& name) const;
  int GetTypeFromShortName(const std::string& name) const;
  int GetTypeFromAnyName(const std::string& name) const;

  // Adds a kind of the host's own (see the public header for the answers).
  // All or nothing: a registration that fails for want of memory changes
  // nothing, and may be made again.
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

  // What a registry key's tag says: the kind the key names (kDataTypeEnd:
  // none) and whether that kind's internal name is exactly the key. A tag of
  // 0, a key no kind has touched, names none.
  struct KindTag {
    int kind;
    bool exact;

    static KindTag Of(translate::EntryTag tag) {
      return KindTag{static_cast<int>(static_cast<uint32_t>(tag) ^ kNoKindBits), (tag >> 32) != 0};
    }
    translate::EntryTag Tag() const {
      return (static_cast<translate::EntryTag>(exact) << 32) | (static_cast<uint32_t>(kind) ^ kNoKindBits);
    }
    static constexpr uint32_t kNoKindBits = static_cast<uint32_t>(kDataTypeEnd);
  };
  static int KindOf(translate::EntryTag tag) { return KindTag::Of(tag).kind; }

  translate::EntryTag TagOfNewEntry(const translate::CRegistryEntry& entry) const noexcept override;
  // Tells the keys that kind has as internal name the key of entry.
  void TieKind(const translate::CRegistryEntry& entry, int kind) noexcept;

  // One catalogue kind of the load.
  void LoadDataType(const StringSource& source, const tables::PackEntry& names) noexcept;
  const Entry* Find(int kind) const;
  // Adds kind -> (group, names) and ties the kind to its registry key. Host
  // kinds need room made first (m_hostTypes.reserve).
  void Insert(int kind, int group, const translate::CRegistryEntry* names) noexcept;
  // Registers the names of a kind about to be added; its registry entry.
  const translate::CRegistryEntry* RegisterNames(std::string internalName, std::string longName, std::string shortName);

  std::unique_ptr<StringSource> m_pResources;  // opened by Init, kept until destruction
  // Entries by number without a search: the catalogue's by kind (null: no
  // entry), the host's (-1, -2, ... with no gap) by -kind - 1, the sentinel.
  Entry m_catalogueEntries[tables::kCatalogueSlots] = {};
  const Entry* m_catalogue[tables::kCatalogueSlots] = {};
  std::vector<Entry> m_hostTypes;
  Entry m_sentinel = {};
  bool m_hasSentinel = false;
  size_t m_count = 0;
  int m_nextHostType = -1;  // first negative kind without entry
  translate::CRegistry& m_registry;
  labels::CLabelManager* m_labels = nullptr;  // not owned
  const std::string m_noName;                 // the name of a kind without entry
};

}  // namespace data
}  // namespace lexo

#endif  // LEXO_DICT_DATA_DATA_MANAGER_H_
