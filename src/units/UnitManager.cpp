/*
 * Loads unit names, group names and group memberships once, in the constructor, and answers
 * lookups from them by id or by name. The maps hold the data, and m_groups also owns its group
 * objects. IndexById then lays vectors of pointers over the maps, so the maps must be complete
 * before it runs and must not lose entries afterwards. Lookups by id try a vector first and fall
 * back to the map, while lookups by name go through m_byName.
 */
#include "units/UnitManager.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "units/UnitTables.h"

namespace _Unit {

using lexo::CNameTriple;

// --- CUnitGroupAndUnits ---

void CUnitGroupAndUnits::AddUnit(int unit, bool displayed) {
  // A group with id 0 stays empty: additions are dropped without notice.
  if (m_groupId != 0) m_members.emplace_back(unit, displayed);
}

// -1 marks the group with id 0, so callers can tell it from a real group without members, which
// gives 0.
int CUnitGroupAndUnits::GetUnitCount() const { return m_groupId == 0 ? -1 : static_cast<int>(m_members.size()); }

int CUnitGroupAndUnits::GetUnitAt(int index) const {
  if (m_groupId == 0 || index < 0 || index >= static_cast<int>(m_members.size())) return -1;
  return m_members[static_cast<size_t>(index)].m_unit;
}

bool CUnitGroupAndUnits::ContainsUnit(int unit) const {
  return std::any_of(m_members.begin(), m_members.end(),
                     [unit](const CUniteEtAffichage& member) { return member.m_unit == unit; });
}

bool CUnitGroupAndUnits::IsUnitDisplayed(int unit) const {
  // Both conditions must hold for the same member, so if a unit is listed twice, one displayed
  // listing is enough.
  return std::any_of(m_members.begin(), m_members.end(),
                     [unit](const CUniteEtAffichage& member) { return member.m_unit == unit && member.m_displayed; });
}

// --- CUnitManager ---

CUnitManager::CUnitManager() {
  // If this allocation fails, the unit and group names stay empty, but the groups are still built
  // because they need only the member rows.
  m_pResources = new (std::nothrow) lexo::CResourceStrings();
  if (m_pResources != nullptr) LoadUnitTables();
  BuildUnitGroups();
  delete m_pResources;  // frees the resource module
  m_pResources = nullptr;
  // Built from m_units, so it has to come after LoadUnitTables has filled that map.
  m_byName = std::make_unique<const lexo::CTripleIndex>(m_units);
  IndexById();
}

CUnitManager::~CUnitManager() { DeleteUnitGroups(); }

void CUnitManager::LoadUnitTables() {
  // The first group gets an empty name without a resource lookup. The next one, kFirstGroup + 1,
  // reads string kGroupNameIdBase + 1, and so on.
  m_groupNames.emplace(kFirstGroup, std::string());
  for (int group = kFirstGroup + 1; group <= kLastGroup; ++group) {
    const unsigned id = kGroupNameIdBase + static_cast<unsigned>(group - kFirstGroup);
    m_groupNames.emplace(group, m_pResources->GetString(id));
  }
  for (const UnitRow* row = UnitRowsBegin(); row != UnitRowsEnd(); ++row) {
    CNameTriple triple{row->internalName, std::string(), std::string()};
    // A row with shortNameId 0 has no strings to load: the unit is still registered, with its
    // internal name and empty long and short names.
    if (row->shortNameId != 0) {
      triple.longName = m_pResources->GetString(row->shortNameId + kLongNameIdOffset);
      triple.shortName = m_pResources->GetString(row->shortNameId);
    }
    // If a unit occurs in two rows, emplace keeps the first.
    m_units.emplace(row->unit, std::move(triple));
  }
}

void CUnitManager::BuildUnitGroups() {
  for (int group = kFirstGroup; group <= kLastGroup; ++group) {
    auto* object = new CUnitGroupAndUnits(group);
    // The whole member table is scanned for each group, so members keep the order of their rows,
    // and GetUnitAt counts in that order. A group without rows still gets an object.
    for (const GroupMemberRow* row = GroupMemberRowsBegin(); row != GroupMemberRowsEnd(); ++row) {
      if (row->group == group) object->AddUnit(row->unit, row->displayed);
    }
    // The map takes ownership only when the insertion succeeds; an object for a group already
    // present must be freed here or it would leak.
    if (!m_groups.emplace(group, object).second) delete object;
  }
}

void CUnitManager::DeleteUnitGroups() {
  // m_groupById holds these same pointers, so no group lookup may follow this call.
  for (auto& [group, object] : m_groups) delete object;
  m_groups.clear();
}

namespace {

// Slot of key in a table indexed from first; SIZE_MAX when below first.
size_t SlotOf(int key, int first) {
  // Subtracting in 64 bits avoids int overflow for a large key and a negative first. SIZE_MAX
  // fails every bounds check, so a key below first counts as outside the table.
  return key < first ? SIZE_MAX : static_cast<size_t>(static_cast<int64_t>(key) - first);
}

// Whether key falls inside a table indexed from first; *entry is then its
// entry, null when it has none (every id inside the table was indexed).
template <class T>
bool Within(const std::vector<T>& byId, int key, int first, T* entry) {
  // True with a null entry is a definite miss; only false sends the caller on to the map.
  const size_t slot = SlotOf(key, first);
  if (slot >= byId.size()) return false;
  *entry = byId[slot];
  return true;
}

}  // namespace

// Each table grows to the highest slot used, with gaps left null: units 0 and 5 give six slots, of
// which 1 to 4 are null. Ids left out here have slots of 4096 or more, beyond any table's end, so
// Within returns false for them and the map is asked.
void CUnitManager::IndexById() {
  for (const auto& [unit, triple] : m_units) {
    const size_t slot = SlotOf(unit, 0);
    // This also catches negative ids, whose slot is SIZE_MAX.
    if (slot >= 4096) continue;  // a sparse id stays with the map
    if (slot >= m_unitById.size()) m_unitById.resize(slot + 1, nullptr);
    m_unitById[slot] = &triple;
  }
  for (const auto& [group, name] : m_groupNames) {
    const size_t slot = SlotOf(group, kFirstGroup);
    if (slot >= 4096) continue;
    if (slot >= m_groupNameById.size()) m_groupNameById.resize(slot + 1, nullptr);
    m_groupNameById[slot] = &name;
  }
  for (const auto& [group, object] : m_groups) {
    const size_t slot = SlotOf(group, kFirstGroup);
    if (slot >= 4096) continue;
    if (slot >= m_groupById.size()) m_groupById.resize(slot + 1, nullptr);
    // Copies the pointer only; m_groups remains the owner.
    m_groupById[slot] = object;
  }
}

const CNameTriple* CUnitManager::FindUnit(int unit) const {
  const CNameTriple* triple = nullptr;
  if (Within(m_unitById, unit, 0, &triple)) return triple;
  const auto it = m_units.find(unit);
  return it == m_units.end() ? nullptr : &it->second;
}

const CUnitGroupAndUnits* CUnitManager::FindGroup(int group) const {
  const CUnitGroupAndUnits* object = nullptr;
  if (Within(m_groupById, group, kFirstGroup, &object)) return object;
  const auto it = m_groups.find(group);
  return it == m_groups.end() ? nullptr : it->second;
}

std::string CUnitManager::GetGroupName(int group) const {
  const std::string* name = nullptr;
  // An id inside the table without a name gives the same empty string as an unknown group.
  if (Within(m_groupNameById, group, kFirstGroup, &name)) return name == nullptr ? std::string() : *name;
  const auto it = m_groupNames.find(group);
  return it == m_groupNames.end() ? std::string() : it->second;
}

std::string CUnitManager::GetUnitShortName(int unit) const {
  // An empty result can mean an unknown unit or a known one whose row had no string ids.
  const CNameTriple* triple = FindUnit(unit);
  return triple == nullptr ? std::string() : triple->shortName;
}

std::string CUnitManager::GetUnitLongName(int unit) const {
  const CNameTriple* triple = FindUnit(unit);
  return triple == nullptr ? std::string() : triple->longName;
}

std::string CUnitManager::GetUnitInternalName(int unit) const {
  const CNameTriple* triple = FindUnit(unit);
  return triple == nullptr ? std::string() : triple->internalName;
}

int CUnitManager::GetUnitFromShortName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::shortName, name, -1);
}

int CUnitManager::GetUnitFromLongName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::longName, name, -1);
}

int CUnitManager::GetUnitFromInternalName(const std::string& name) const {
  return m_byName->FirstWithNameNoCase(&CNameTriple::internalName, name, -1);
}

int CUnitManager::GetUnitFromAnyName(const std::string& name) const { return m_byName->FirstWithAnyName(name, -1); }

int CUnitManager::GetGroupUnitCount(int group) const {
  const CUnitGroupAndUnits* object = FindGroup(group);
  // -1 covers both an unknown group and the group with id 0.
  return object == nullptr ? -1 : object->GetUnitCount();
}

int CUnitManager::GetGroupUnitAt(int group, int index) const {
  const CUnitGroupAndUnits* object = FindGroup(group);
  return object == nullptr ? -1 : object->GetUnitAt(index);
}

std::list<int> CUnitManager::GetGroupsOfUnit(int unit) const {
  std::list<int> groups;
  for (const auto& [group, object] : m_groups) {
    if (object->ContainsUnit(unit)) groups.push_back(object->GetGroupId());
  }
  return groups;
}

bool CUnitManager::IsUnitInGroup(int unit, int group) const {
  // Collects every group of the unit before searching the list, so the cost grows with the members
  // of all groups. An unknown group is simply not found and gives false.
  const std::list<int> groups = GetGroupsOfUnit(unit);
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool CUnitManager::IsUnitDisplayedInGroup(int unit, int group) const {
  const CUnitGroupAndUnits* object = FindGroup(group);
  return object != nullptr && object->IsUnitDisplayed(unit);
}

}  // namespace _Unit
