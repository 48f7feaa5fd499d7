// Labels of coded values: for the data kinds whose values are codes, the
// short and long label of every code.

#ifndef LEXO_DICT_LABELS_LABEL_MANAGER_H_
#define LEXO_DICT_LABELS_LABEL_MANAGER_H_

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/StringSource.h"
#include "lexo/Lexo.h"
#include "tables/Catalogue.h"

namespace lexo {
namespace labels {

// A label search that matched nothing.
inline constexpr int kEnumValueNone = ::EnumValueNone;

// What the labels need to know of the data kinds: whether the table is
// loaded, and the data-kind group of a kind (0 for a kind without entry).
class DataKindGroups {
 public:
  virtual bool IsLoaded() const = 0;
  virtual int GetGroup(int kind) const = 0;

 protected:
  ~DataKindGroups() = default;
};

// The labels of one data kind, in insertion order, one entry per value.
class CEnumExtraInfos {
 public:
  struct CInfo {
    int value;
    std::string shortName;
    std::string longName;
    bool operator==(const CInfo& other) const {
      return value == other.value && shortName == other.shortName && longName == other.longName;
    }
  };

  // The entry of value, or null.
  const CInfo* Find(int value) const;
  // Labels of value; "" when absent.
  std::string ShortNameOf(int value) const;
  std::string LongNameOf(int value) const;
  // The first value, in list order, whose label is exactly text (short,
  // long, or either: short tested before long per entry); kEnumValueNone.
  int ValueOfShortName(const std::string& text) const;
  int ValueOfLongName(const std::string& text) const;
  int ValueOfName(const std::string& text) const;

  // Appends (value, shortName, longName) unless value is already present.
  void AddInfo(int value, std::string shortName, std::string longName);
  // Replaces values with every value, in list order.
  void GetValues(CArray<int, int>& values) const;
  bool HasInfos() const { return !m_infos.empty(); }
  size_t GetCount() const { return m_infos.size(); }
  void RemoveAll() { m_infos.clear(); }
  // Makes room for count labels in all.
  void Reserve(size_t count) { m_infos.reserve(count); }

  bool operator==(const CEnumExtraInfos& other) const { return m_infos == other.m_infos; }

 private:
  std::vector<CInfo> m_infos;
};

// A label list made ready to be stored under a kind: made (which may fail)
// before the kind is added, stored without allocating once it is. Empty:
// nothing to store.
class CPreparedLabels {
 public:
  CPreparedLabels() = default;

 private:
  friend class CLabelManager;
  std::map<int, CEnumExtraInfos>::node_type m_node;
};

// Owner of every label list, by data kind. A stored list never changes.
class CLabelManager {
 public:
  // Texts come from env, through one opening per label text composed (at
  // the load and for every kind of group 29 registered later); the kinds'
  // groups from kinds.
  CLabelManager(PackEnv& env, const DataKindGroups* kinds);
  CLabelManager(const CLabelManager&) = delete;
  CLabelManager& operator=(const CLabelManager&) = delete;

  // Start-up: the two-state labels of every catalogue kind of group 29, then
  // the fixed lists, composed from the resource module's strings. A label
  // that cannot be composed for want of memory is stored empty, as a missing
  // pack gives, where there is memory for that.
  void LoadEnumInfos() noexcept;
  // Stores a copy of list under kind unless kind already has one, then empties
  // list. False only for an empty list.
  bool RegisterEnumInfos(int kind, CEnumExtraInfos& list);
  // Stores the labels of the values 0 and 1.
  bool RegisterTwoStateInfos(int kind);
  // The same in two steps: the labels made, then stored (unless kind has a
  // list already).
  CPreparedLabels PrepareTwoStateInfos(int kind);
  void Store(CPreparedLabels labels) noexcept;
  // Adds value with labels composed from the given string identifiers.
  void AddComposedInfo(CEnumExtraInfos& list, int value, const unsigned* shortIds, const unsigned* longIds,
                       size_t idCount);

  // Queries (see the public header for the answers).
  bool GetEnumValues(int kind, CArray<int, int>& values) const;
  const std::string& GetEnumShortName(int kind, int value) const;
  const std::string& GetEnumLongName(int kind, int value) const;
  int GetEnumValueFromShortName(int kind, const std::string& name) const;
  int GetEnumValueFromLongName(int kind, const std::string& name) const;
  int GetEnumValueFromName(int kind, const std::string& name) const;
  bool SetEnumInfos(int kind, const CArray<int, int>& values, const CArray<CString, const CString&>& longNames,
                    const CArray<CString, const CString&>& shortNames);
  // Whether every stored list holds labels and every catalogue kind of the
  // labelled group has a list (true before the data kinds are loaded).
  // Changes nothing.
  bool CheckEnumInfos() const;

  // The list of kind, or null.
  const CEnumExtraInfos* Find(int kind) const;
  size_t GetCount() const { return m_infos.size(); }

 private:
  const std::string m_noName;  // the label of a value without one
  std::map<int, CEnumExtraInfos> m_infos;
  // The lists of catalogue kinds (0 to 144) without a search; null: none.
  const CEnumExtraInfos* m_catalogueInfos[tables::kCatalogueSlots] = {};
  PackEnv& m_env;
  const DataKindGroups* m_data;  // not owned
};

}  // namespace labels
}  // namespace lexo

#endif  // LEXO_DICT_LABELS_LABEL_MANAGER_H_
