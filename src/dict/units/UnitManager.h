// The unit dictionary: units of measure with their names, and unit groups
// with their names and ordered members. Filled while the library loads and
// read-only afterwards.

#ifndef LEXO_DICT_UNITS_UNIT_MANAGER_H_
#define LEXO_DICT_UNITS_UNIT_MANAGER_H_

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/NameTriple.h"
#include "core/StringSource.h"
#include "tables/UnitTables.h"

namespace lexo {
namespace units {

// One unit group and its members in the order they were added.
class CUnitGroupAndUnits {
 public:
  // A member: a unit and whether the group displays it.
  struct CUniteEtAffichage {
    CUniteEtAffichage() = default;
    CUniteEtAffichage(int unit, bool displayed) : m_unit(unit), m_displayed(displayed) {}
    int m_unit = 1;
    bool m_displayed = false;
  };

  // Group 0 stands for no group: it accepts no members and counts -1.
  CUnitGroupAndUnits() = default;
  explicit CUnitGroupAndUnits(int groupId) : m_groupId(groupId) {}

  int GetGroupId() const { return m_groupId; }
  void AddUnit(int unit, bool displayed);
  // Room for count members, added without reallocating.
  void Reserve(size_t count) { m_members.reserve(count); }
  int GetUnitCount() const;
  // The unit at index; -1 for group 0 or an index out of range.
  int GetUnitAt(int index) const;
  bool ContainsUnit(int unit) const;
  bool IsUnitDisplayed(int unit) const;

 private:
  int m_groupId = 0;
  std::vector<CUniteEtAffichage> m_members;
};

class CUnitManager {
 public:
  // Empty: every lookup answers not found until Load.
  CUnitManager() = default;
  // Built and loaded from env at once.
  explicit CUnitManager(PackEnv& env) { Load(env); }
  CUnitManager(const CUnitManager&) = delete;
  CUnitManager& operator=(const CUnitManager&) = delete;

  // Reads the names through one opening of env, closed before Load returns.
  // Without memory for the names, the tables load without them.
  void Load(PackEnv& env) noexcept;

  // Inline: a host asks for it by number, where the call is most of the cost.
  const std::string& GetGroupName(int group) const {
    const int64_t slot = static_cast<int64_t>(group) - tables::kFirstGroup;
    return slot >= 0 && static_cast<uint64_t>(slot) < m_groupNames.size() ? m_groupNames[static_cast<size_t>(slot)]
                                                                          : m_noName;
  }
  const std::string& GetUnitShortName(int unit) const;
  const std::string& GetUnitLongName(int unit) const;
  const std::string& GetUnitInternalName(int unit) const;
  // Lowest unit whose chosen name equals name ignoring case; -1 if none.
  int GetUnitFromShortName(const std::string& name) const;
  int GetUnitFromLongName(const std::string& name) const;
  int GetUnitFromInternalName(const std::string& name) const;
  // Lowest unit with name exactly its internal, long or short name; -1.
  int GetUnitFromAnyName(const std::string& name) const;
  // Member count and member at index of a group; -1 for an unknown group.
  int GetGroupUnitCount(int group) const;
  int GetGroupUnitAt(int group, int index) const;
  std::list<int> GetGroupsOfUnit(int unit) const;
  bool IsUnitInGroup(int unit, int group) const;
  bool IsUnitDisplayedInGroup(int unit, int group) const;

 private:
  const CUnitGroupAndUnits* FindGroup(int group) const;
  int FirstWithName(std::string CNameTriple::*field, const std::string& name) const;
  // One name of unit, or m_noName.
  const std::string& NameOf(int unit, std::string CNameTriple::*field) const;

  const std::string m_noName;  // the answer for a number without entry
  // Null until loaded.
  std::unique_ptr<const CNumberedTriples> m_units;
  // By group id - the first group id, every group of the fixed table.
  std::vector<std::string> m_groupNames;
  std::vector<CUnitGroupAndUnits> m_groups;
};

}  // namespace units
}  // namespace lexo

#endif  // LEXO_DICT_UNITS_UNIT_MANAGER_H_
