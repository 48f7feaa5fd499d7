/*
 * Builds, stores and searches the label lists of coded kinds. Texts are composed from string
 * identifiers into a CEnumExtraInfos, which is then moved into a map owned by the manager; lists
 * for catalogue kinds are also reachable through an array of pointers into that map. The first
 * list stored for a kind stays, whichever path brings it, so references handed out by the queries
 * remain good while the manager lives. The data-kind table must be loaded before SetEnumInfos can
 * accept anything.
 */
#include "dict/labels/LabelManager.h"

#include <utility>

#include "core/Compose.h"
#include "tables/LabelTable.h"
#include "tables/Numbering.h"
#include "tables/PackSchema.h"

namespace lexo {
namespace labels {

using tables::GetNextType;
using tables::kDataTypeEnd;
using tables::kFirstType;
using tables::kGroupLabelled;

// --- CEnumExtraInfos ---

const CEnumExtraInfos::CInfo* CEnumExtraInfos::Find(int value) const {
  // The result points into the vector, so adding to the list may invalidate it.
  for (const CInfo& info : m_infos) {
    if (info.value == value) return &info;
  }
  return nullptr;
}

std::string CEnumExtraInfos::ShortNameOf(int value) const {
  const CInfo* info = Find(value);
  return info == nullptr ? std::string() : info->shortName;
}

std::string CEnumExtraInfos::LongNameOf(int value) const {
  const CInfo* info = Find(value);
  return info == nullptr ? std::string() : info->longName;
}

int CEnumExtraInfos::ValueOfShortName(const std::string& text) const {
  for (const CInfo& info : m_infos) {
    if (info.shortName == text) return info.value;
  }
  return kEnumValueNone;
}

int CEnumExtraInfos::ValueOfLongName(const std::string& text) const {
  for (const CInfo& info : m_infos) {
    if (info.longName == text) return info.value;
  }
  return kEnumValueNone;
}

int CEnumExtraInfos::ValueOfName(const std::string& text) const {
  // List order outranks the sort of label: with (1, "A", "B") followed by (2, "B", "C"), the text
  // "B" gives 1, through its long name, although it is the short name of 2.
  for (const CInfo& info : m_infos) {
    if (info.shortName == text || info.longName == text) return info.value;
  }
  return kEnumValueNone;
}

void CEnumExtraInfos::AddInfo(int value, std::string shortName, std::string longName) {
  // A repeated value keeps its first labels, and the new ones are dropped without notice.
  if (Find(value) != nullptr) return;
  // Made in its place, each name moved once (if this throws, nothing changed).
  CInfo& info = m_infos.emplace_back();
  info.value = value;
  info.shortName = std::move(shortName);
  info.longName = std::move(longName);
}

void CEnumExtraInfos::GetValues(CArray<int, int>& values) const {
  values.RemoveAll();
  for (const CInfo& info : m_infos) values.Add(info.value);
}

// --- CLabelManager ---

CLabelManager::CLabelManager(PackEnv& env, const DataKindGroups* kinds) : m_env(env), m_data(kinds) {}

void CLabelManager::AddComposedInfo(CEnumExtraInfos& list, int value, const unsigned* shortIds, const unsigned* longIds,
                                    size_t idCount) {
  // Both texts are composed before the list is touched, so a failure here leaves it as it was and
  // LoadEnumInfos can still add the code with empty labels.
  std::string longName = ComposeString(m_env, longIds, idCount);
  std::string shortName = ComposeString(m_env, shortIds, idCount);
  list.AddInfo(value, std::move(shortName), std::move(longName));
}

bool CLabelManager::RegisterEnumInfos(int kind, CEnumExtraInfos& list) {
  if (!list.HasInfos()) return false;
  const auto [it, inserted] = m_infos.try_emplace(kind, std::move(list));  // a kind's first list stays
  // Map nodes do not move when others are inserted, so this pointer stays good. It is set only on
  // a real insertion, and kinds outside the array's range, such as the negative host kinds, are
  // found through the map alone.
  if (inserted && kind >= 0 && kind < tables::kCatalogueSlots) m_catalogueInfos[kind] = &it->second;
  list.RemoveAll();
  return true;
}

bool CLabelManager::RegisterTwoStateInfos(int kind) {
  CPreparedLabels labels = PrepareTwoStateInfos(kind);
  Store(std::move(labels));
  return true;
}

CPreparedLabels CLabelManager::PrepareTwoStateInfos(int kind) {
  // A temporary map is used because a node handle can only be extracted from a map. The node and
  // its texts are thus allocated here, where failure is harmless, and Store merely links the node
  // in.
  std::map<int, CEnumExtraInfos> made;
  CEnumExtraInfos& list = made[kind];
  for (int code : {0, 1}) {
    const tables::PackEntry entry = tables::TwoStateEntry(kind, code);
    AddComposedInfo(list, code, entry.shortIds, entry.longIds, entry.count);
  }
  CPreparedLabels labels;
  labels.m_node = made.extract(made.begin());
  return labels;
}

void CLabelManager::Store(CPreparedLabels labels) noexcept {
  if (labels.m_node.empty()) return;
  // The key is read first because the insertion empties the handle. If the kind already has a
  // list, the refused node comes back in the result and is freed with it.
  const int kind = labels.m_node.key();
  // Inserting a node allocates nothing; a kind's first list stays.
  const auto inserted = m_infos.insert(std::move(labels.m_node));
  if (inserted.inserted && kind >= 0 && kind < tables::kCatalogueSlots) {
    m_catalogueInfos[kind] = &inserted.position->second;
  }
}

namespace {

// How many codes the walk gives kind: two for a two-state kind.
size_t CodesOf(const tables::PackEntry& first) {
  size_t codes = 0;
  for (const tables::LabelRow* row = tables::LabelRowsBegin(); row != tables::LabelRowsEnd(); ++row) {
    // The bounds are inclusive and a kind may have several rows: 0 to 3 plus 7 to 7 makes 4 + 1 =
    // 5 codes.
    if (row->kind == first.entry) codes += static_cast<size_t>(row->last - row->first + 1);
  }
  return codes == 0 ? 2 : codes;
}

}  // namespace

void CLabelManager::LoadEnumInfos() noexcept {
  // The two-state labels of the catalogue's group-29 kinds come first in the
  // walk, then the label table's codes, a kind's list stored after its last.
  CEnumExtraInfos list;
  tables::ForEachPackEntry(tables::Dictionary::kLabels, [&](const tables::PackEntry& entry) {
    try {
      // An empty list marks the start of a kind, so the label rows are normally counted once per
      // kind, not once per code.
      if (!list.HasInfos()) list.Reserve(CodesOf(entry));
    } catch (...) {  // the list grows as it goes instead
    }
    try {
      AddComposedInfo(list, entry.code, entry.shortIds, entry.longIds, entry.count);
    } catch (...) {
      try {
        // Empty strings need no text storage, so this can succeed where composing failed; the code
        // then stays listed, with blank labels.
        list.AddInfo(entry.code, std::string(), std::string());
      } catch (...) {  // the code is left out
      }
    }
    // The list is shared by successive calls of the visitor, which relies on the walk giving all
    // codes of a kind in a row.
    if (!entry.lastOfKind) return;
    try {
      RegisterEnumInfos(entry.entry, list);
    } catch (...) {  // the kind is left without labels
    }
    // RegisterEnumInfos empties the list itself unless it throws; without this, the codes of a
    // failed kind would slip into the next kind's list.
    list.RemoveAll();
  });
}

const CEnumExtraInfos* CLabelManager::Find(int kind) const {
  if (kind >= 0 && kind < tables::kCatalogueSlots) return m_catalogueInfos[kind];
  const auto it = m_infos.find(kind);
  return it == m_infos.end() ? nullptr : &it->second;
}

bool CLabelManager::GetEnumValues(int kind, CArray<int, int>& values) const {
  values.RemoveAll();
  const CEnumExtraInfos* list = Find(kind);
  if (list != nullptr) list->GetValues(values);
  return values.GetSize() > 0;
}

const std::string& CLabelManager::GetEnumShortName(int kind, int value) const {
  const CEnumExtraInfos* list = Find(kind);
  const CEnumExtraInfos::CInfo* info = list == nullptr ? nullptr : list->Find(value);
  // The result is a reference, so the empty answer must be a member that outlives the call, not a
  // temporary.
  return info == nullptr ? m_noName : info->shortName;
}

const std::string& CLabelManager::GetEnumLongName(int kind, int value) const {
  const CEnumExtraInfos* list = Find(kind);
  const CEnumExtraInfos::CInfo* info = list == nullptr ? nullptr : list->Find(value);
  return info == nullptr ? m_noName : info->longName;
}

// A kind without labels answers 0, not kEnumValueNone.
int CLabelManager::GetEnumValueFromShortName(int kind, const std::string& name) const {
  // 0 may also be a real code, as in two-state lists; GetEnumValues tells whether the kind has
  // labels at all.
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? 0 : list->ValueOfShortName(name);
}

int CLabelManager::GetEnumValueFromLongName(int kind, const std::string& name) const {
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? 0 : list->ValueOfLongName(name);
}

int CLabelManager::GetEnumValueFromName(int kind, const std::string& name) const {
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? 0 : list->ValueOfName(name);
}

bool CLabelManager::SetEnumInfos(int kind, const CArray<int, int>& values,
                                 const CArray<CString, const CString&>& longNames,
                                 const CArray<CString, const CString&>& shortNames) {
  if (!m_data->IsLoaded()) return false;
  if (m_data->GetGroup(kind) != kGroupLabelled) return false;
  if (values.GetSize() != longNames.GetSize() || values.GetSize() != shortNames.GetSize()) return false;

  CEnumExtraInfos list;
  for (int i = 0; i < values.GetSize(); ++i) {
    // AddInfo skips repeated values, so the list may end up shorter than the input. The comparison
    // below uses this reduced list and depends on order: values 1, 0 do not match a stored 0, 1.
    list.AddInfo(values[i], shortNames[i].GetStdString(), longNames[i].GetStdString());
  }
  // Labels, once stored, never change: a repeat of the same labels succeeds,
  // any other list is refused rather than silently dropped.
  if (const CEnumExtraInfos* stored = Find(kind)) return list.HasInfos() && *stored == list;
  // With nothing stored yet, an empty list is refused here, by RegisterEnumInfos.
  return RegisterEnumInfos(kind, list);
}

bool CLabelManager::CheckEnumInfos() const {
  if (!m_data->IsLoaded()) return true;
  for (const auto& [kind, list] : m_infos) {
    if (!list.HasInfos()) return false;
  }
  // GetNextType skips unused numbers and sets kind to kDataTypeEnd after the last one, which ends
  // the loop. Host kinds are not visited, so one of the labelled group may lack a list without
  // failing the check.
  for (int kind = kFirstType; kind != kDataTypeEnd; GetNextType(kind)) {
    if (m_data->GetGroup(kind) == kGroupLabelled && Find(kind) == nullptr) return false;
  }
  return true;
}

}  // namespace labels
}  // namespace lexo
