/*
 * Builds the unit and group tables from fixed rows and the pack's names, then answers lookups from
 * them. Load fills local tables first and hands them to the manager only on success, so a failed
 * load leaves the manager as it was. Units are found by number through a numbered table, while
 * groups and their names sit in vectors indexed by group id minus the first id. The lookups change
 * nothing, but they return references into these tables, so a further successful Load would
 * invalidate them.
 */
#include "dict/units/UnitManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "core/NumberedTable.h"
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

// A real group without members counts 0, which keeps it distinct from group 0 and its -1.
int CUnitGroupAndUnits::GetUnitCount() const { return m_groupId == 0 ? -1 : static_cast<int>(m_members.size()); }

int CUnitGroupAndUnits::GetUnitAt(int index) const {
  // The range is tested on the signed index, before the cast to size_t would turn a negative one
  // into a huge position.
  if (m_groupId == 0 || index < 0 || index >= static_cast<int>(m_members.size())) return -1;
  return m_members[static_cast<size_t>(index)].m_unit;
}

bool CUnitGroupAndUnits::ContainsUnit(int unit) const {
  return std::any_of(m_members.begin(), m_members.end(),
                     [unit](const CUniteEtAffichage& member) { return member.m_unit == unit; });
}

// If a unit were listed twice in a group, one displayed entry would be enough.
bool CUnitGroupAndUnits::IsUnitDisplayed(int unit) const {
  return std::any_of(m_members.begin(), m_members.end(),
                     [unit](const CUniteEtAffichage& member) { return member.m_unit == unit && member.m_displayed; });
}

// --- CUnitManager ---

namespace {

constexpr size_t kGroups = static_cast<size_t>(kLastGroup - kFirstGroup + 1);

// The group names by group id - the first group id.
std::vector<std::string> ReadGroupNames(const StringSource& source) {
  std::vector<std::string> names(kGroups);  // the no-unit group has no name
  // The entry is turned into a slot without a range test, so the schema's group ids must stay
  // between kFirstGroup and kLastGroup. A group the pack does not list keeps an empty name.
  tables::ForEachPackEntry(tables::Dictionary::kUnitGroups, [&](const tables::PackEntry& group) {
    names[static_cast<size_t>(group.entry - kFirstGroup)] = source.GetString(group.longIds[0]);
  });
  return names;
}

std::unique_ptr<const CNumberedTriples> ReadUnits(const StringSource& source) {
  // The rows in the table's order (by number), each found again by number
  // through its place.
  NumberedRows table;
  table.reserve(static_cast<size_t>(tables::UnitRowsEnd() - tables::UnitRowsBegin()));
  // Maps a unit number to its position in table, with -1 for a number that has no row. If the
  // first two rows were units 4 and 9, placeOf[4] would be 0, placeOf[9] would be 1 and placeOf[5]
  // would stay -1.
  int placeOf[tables::kUnitNumberLimit];
  std::fill(std::begin(placeOf), std::end(placeOf), -1);
  for (const tables::UnitRow* row = tables::UnitRowsBegin(); row != tables::UnitRowsEnd(); ++row) {
    LEXO_DCHECK(row->unit >= 0 && row->unit < tables::kUnitNumberLimit);
    // The range tests come first because they protect the index into placeOf. For a repeated
    // number the first row wins, so each unit appears once in the table.
    if (row->unit < 0 || row->unit >= tables::kUnitNumberLimit || placeOf[row->unit] >= 0) continue;
    placeOf[row->unit] = static_cast<int>(table.size());
    // Only the internal name comes from the row; the long and short names stay empty until the
    // pack entries are read below.
    table.emplace_back(row->unit, CNameTriple{row->internalName, std::string(), std::string()});
  }
  tables::ForEachPackEntry(tables::Dictionary::kUnits, [&](const tables::PackEntry& names) {
    // An entry outside the number limit is treated like one without a row, and either abandons the
    // whole read by throwing.
    const int place = names.entry >= 0 && names.entry < tables::kUnitNumberLimit ? placeOf[names.entry] : -1;
    if (place < 0) throw std::out_of_range("a unit without a row");
    CNameTriple& triple = table[static_cast<size_t>(place)].second;
    triple.longName = source.GetString(names.longIds[0]);
    triple.shortName = source.GetString(names.shortIds[0]);
  });
  return MakeNumberedTriples(std::move(table), tables::kUnitNumberLimit);
}

// Every group with its members in the table's order, by group id - the first
// group id; each group's members sized at once.
std::vector<CUnitGroupAndUnits> BuildGroups() {
  const auto slot = [](int group) { return static_cast<size_t>(group - kFirstGroup); };
  const auto inRange = [](int group) { return group >= kFirstGroup && group <= kLastGroup; };
  // The first pass counts the members of each group so that the second can add them without
  // reallocating. Both passes must apply the same range test, or the reserved sizes would no
  // longer match.
  size_t counts[kGroups] = {};
  for (const tables::GroupMemberRow* row = tables::GroupMemberRowsBegin(); row != tables::GroupMemberRowsEnd(); ++row) {
    if (inRange(row->group)) ++counts[slot(row->group)];
  }
  std::vector<CUnitGroupAndUnits> groups;
  groups.reserve(kGroups);
  // Groups are appended in ascending id without gaps, which is what makes the id minus kFirstGroup
  // a valid index here and in FindGroup.
  for (int group = kFirstGroup; group <= kLastGroup; ++group) groups.emplace_back(group).Reserve(counts[slot(group)]);
  for (const tables::GroupMemberRow* row = tables::GroupMemberRowsBegin(); row != tables::GroupMemberRowsEnd(); ++row) {
    if (inRange(row->group)) groups[slot(row->group)].AddUnit(row->unit, row->displayed);
  }
  return groups;
}

}  // namespace

void CUnitManager::Load(PackEnv& env) noexcept {
  std::unique_ptr<const CNumberedTriples> units;
  std::vector<std::string> groupNames;
  std::vector<CUnitGroupAndUnits> groups;
  // Each step assigns a complete new value to its local, so nothing from an earlier run of this
  // operation would be mixed in.
  const bool loaded = LoadFromOneOpening(env, [&](const StringSource& source) {
    groupNames = ReadGroupNames(source);
    units = ReadUnits(source);
    groups = BuildGroups();
  });
  if (!loaded) return;  // nothing built: every lookup answers not found
  // Moving the pointer and swapping the vectors allocate nothing, so this hand-over cannot stop
  // halfway inside a noexcept function.
  m_units = std::move(units);
  m_groupNames.swap(groupNames);
  m_groups.swap(groups);
}

const CUnitGroupAndUnits* CUnitManager::FindGroup(int group) const {
  // Widened to 64 bits so that subtracting the first id from an extreme int cannot overflow.
  // Before a load m_groups is empty, so every id fails the size test.
  const int64_t slot = static_cast<int64_t>(group) - kFirstGroup;
  return slot >= 0 && static_cast<uint64_t>(slot) < m_groups.size() ? &m_groups[static_cast<size_t>(slot)] : nullptr;
}

// The member pointer picks which of the three names to return, so the public getters share one
// lookup. An unknown unit yields m_noName, a member, so the returned reference does not dangle
// after the call.
const std::string& CUnitManager::NameOf(int unit, std::string CNameTriple::*field) const {
  const CNameTriple* triple = m_units == nullptr ? nullptr : m_units->Find(unit);
  return triple == nullptr ? m_noName : triple->*field;
}

const std::string& CUnitManager::GetUnitShortName(int unit) const { return NameOf(unit, &CNameTriple::shortName); }

const std::string& CUnitManager::GetUnitLongName(int unit) const { return NameOf(unit, &CNameTriple::longName); }

const std::string& CUnitManager::GetUnitInternalName(int unit) const {
  return NameOf(unit, &CNameTriple::internalName);
}

// The null test covers a manager that was never loaded; otherwise -1 is passed on as the answer
// for no match.
int CUnitManager::FirstWithName(std::string CNameTriple::*field, const std::string& name) const {
  return m_units == nullptr ? -1 : m_units->FirstWithNameNoCase(field, name, -1);
}

int CUnitManager::GetUnitFromShortName(const std::string& name) const {
  return FirstWithName(&CNameTriple::shortName, name);
}

int CUnitManager::GetUnitFromLongName(const std::string& name) const {
  return FirstWithName(&CNameTriple::longName, name);
}

int CUnitManager::GetUnitFromInternalName(const std::string& name) const {
  return FirstWithName(&CNameTriple::internalName, name);
}

int CUnitManager::GetUnitFromAnyName(const std::string& name) const {
  return m_units == nullptr ? -1 : m_units->FirstWithAnyName(name, -1);
}

int CUnitManager::GetGroupUnitCount(int group) const {
  const CUnitGroupAndUnits* members = FindGroup(group);
  return members == nullptr ? -1 : members->GetUnitCount();
}

int CUnitManager::GetGroupUnitAt(int group, int index) const {
  const CUnitGroupAndUnits* members = FindGroup(group);
  return members == nullptr ? -1 : members->GetUnitAt(index);
}

std::list<int> CUnitManager::GetGroupsOfUnit(int unit) const {
  std::list<int> groups;
  // Scans every group in ascending id, so the list comes out in that order. A unit that belongs to
  // no group gives an empty list.
  for (const CUnitGroupAndUnits& members : m_groups) {
    if (members.ContainsUnit(unit)) groups.push_back(members.GetGroupId());
  }
  return groups;
}

bool CUnitManager::IsUnitInGroup(int unit, int group) const {
  const CUnitGroupAndUnits* members = FindGroup(group);
  return members != nullptr && members->ContainsUnit(unit);
}

bool CUnitManager::IsUnitDisplayedInGroup(int unit, int group) const {
  const CUnitGroupAndUnits* members = FindGroup(group);
  return members != nullptr && members->IsUnitDisplayed(unit);
}

}  // namespace units
}  // namespace lexo
