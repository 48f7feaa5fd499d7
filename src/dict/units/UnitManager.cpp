#include "dict/units/UnitManager.h"

#include <algorithm>
#include <cstdint>

#include "tables/PackSchema.h"
#include "tables/UnitTables.h"

namespace lexo {
namespace units {

using tables::kFirstGroup;
using tables::kLastGroup;

// --- CUnitGroupAndUnits ---

void CUnitGroupAndUnits::AddUnit(int unit, bool displayed) {
  if (m_groupId != 0) m_members.emplace_back(unit, displayed);
}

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
  return std::any_of(m_members.begin(), m_members.end(),
                     [unit](const CUniteEtAffichage& member) { return member.m_unit == unit && member.m_displayed; });
}

// --- CUnitManager ---

CUnitManager::CUnitManager(PackEnv& env) {
  {
    const std::unique_ptr<StringSource> source = env.OpenSource();  // closed once the tables are read
    LoadUnitTables(*source);
  }
  BuildUnitGroups();
  m_byName = std::make_unique<const CTripleIndex>(m_units);
  IndexById();
}

void CUnitManager::LoadUnitTables(const StringSource& source) {
  m_groupNames.emplace(kFirstGroup, std::string());  // the no-unit group has no name
  tables::ForEachPackEntry(tables::Dictionary::kUnitGroups, [&](const tables::PackEntry& group) {
    m_groupNames.emplace(group.entry, source.GetString(group.longIds[0]));
  });
  for (const tables::UnitRow* row = tables::UnitRowsBegin(); row != tables::UnitRowsEnd(); ++row) {
    m_units.emplace(row->unit, CNameTriple{row->internalName, std::string(), std::string()});
  }
  tables::ForEachPackEntry(tables::Dictionary::kUnits, [&](const tables::PackEntry& names) {
    CNameTriple& triple = m_units.at(names.entry);
    triple.longName = source.GetString(names.longIds[0]);
    triple.shortName = source.GetString(names.shortIds[0]);
  });
}

void CUnitManager::BuildUnitGroups() {
  for (int group = kFirstGroup; group <= kLastGroup; ++group) {
    CUnitGroupAndUnits& object = m_groups.emplace(group, CUnitGroupAndUnits(group)).first->second;
    for (const tables::GroupMemberRow* row = tables::GroupMemberRowsBegin(); row != tables::GroupMemberRowsEnd();
         ++row) {
      if (row->group == group) object.AddUnit(row->unit, row->displayed);
    }
  }
}

namespace {

// Slot of key in a table indexed from first; SIZE_MAX when below first.
size_t SlotOf(int key, int first) {
  return key < first ? SIZE_MAX : static_cast<size_t>(static_cast<int64_t>(key) - first);
}

// Whether key falls inside a table indexed from first; *entry is then its
// entry, null when it has none (every id inside the table was indexed).
template <class T>
bool Within(const std::vector<T>& byId, int key, int first, T* entry) {
  const size_t slot = SlotOf(key, first);
  if (slot >= byId.size()) return false;
  *entry = byId[slot];
  return true;
}

}  // namespace

void CUnitManager::IndexById() {
  for (const auto& [unit, triple] : m_units) {
    const size_t slot = SlotOf(unit, 0);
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
    m_groupById[slot] = &object;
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
  return it == m_groups.end() ? nullptr : &it->second;
}

std::string CUnitManager::GetGroupName(int group) const {
  const std::string* name = nullptr;
  if (Within(m_groupNameById, group, kFirstGroup, &name)) return name == nullptr ? std::string() : *name;
  const auto it = m_groupNames.find(group);
  return it == m_groupNames.end() ? std::string() : it->second;
}

std::string CUnitManager::GetUnitShortName(int unit) const {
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
  return object == nullptr ? -1 : object->GetUnitCount();
}

int CUnitManager::GetGroupUnitAt(int group, int index) const {
  const CUnitGroupAndUnits* object = FindGroup(group);
  return object == nullptr ? -1 : object->GetUnitAt(index);
}

std::list<int> CUnitManager::GetGroupsOfUnit(int unit) const {
  std::list<int> groups;
  for (const auto& [group, object] : m_groups) {
    if (object.ContainsUnit(unit)) groups.push_back(object.GetGroupId());
  }
  return groups;
}

bool CUnitManager::IsUnitInGroup(int unit, int group) const {
  const std::list<int> groups = GetGroupsOfUnit(unit);
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool CUnitManager::IsUnitDisplayedInGroup(int unit, int group) const {
  const CUnitGroupAndUnits* object = FindGroup(group);
  return object != nullptr && object->IsUnitDisplayed(unit);
}

}  // namespace units
}  // namespace lexo
