/*
 * Keeps, for each data kind, the list of its values with their short and long labels, and answers
 * look-ups in both directions. The load fills the lists from the pack's strings: first the
 * two-state kinds, then those of the label table. Callers can later add a list for a labelled kind
 * that has none. Each of these paths ends in RegisterEnumInfos, where the first list of a kind
 * wins, and each query by kind starts from Find.
 */
#include "labels/EnumInfos.h"

#include <utility>

#include "data/DataCatalogue.h"
#include "data/DataManager.h"
#include "data/Numbering.h"
#include "frame/ResourceStrings.h"
#include "labels/EnumTable.h"

namespace _Donnees {

// --- CEnumExtraInfos ---

const CEnumExtraInfos::CInfo* CEnumExtraInfos::Find(int value) const {
  for (const CInfo& info : m_infos) {
    if (info.value == value) return &info;
  }
  return nullptr;
}

// Gives the position in the list, not the value itself; kEnumValueNone if the value is not there.
int CEnumExtraInfos::FindValue(int value) const {
  for (size_t i = 0; i < m_infos.size(); ++i) {
    if (m_infos[i].value == value) return static_cast<int>(i);
  }
  return kEnumValueNone;
}

std::string CEnumExtraInfos::ShortNameOf(int value) const {
  const CInfo* info = Find(value);
  return info == nullptr ? std::string() : info->shortName;
}

std::string CEnumExtraInfos::LongNameOf(int value) const {
  const CInfo* info = Find(value);
  return info == nullptr ? std::string() : info->longName;
}

// Matches exactly, case included; if two values share a text, the one added first is returned.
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

// Tests both names of an entry before moving on, so an earlier entry's long name wins over a later
// entry's short name.
int CEnumExtraInfos::ValueOfName(const std::string& text) const {
  for (const CInfo& info : m_infos) {
    if (info.shortName == text || info.longName == text) return info.value;
  }
  return kEnumValueNone;
}

// The first entry for a value stays; a second one with other names is ignored without notice.
void CEnumExtraInfos::AddInfo(int value, const std::string& shortName, const std::string& longName) {
  if (Find(value) == nullptr) m_infos.push_back(CInfo{value, shortName, longName});
}

void CEnumExtraInfos::GetValues(CArray<int, int>& values) const {
  values.RemoveAll();
  for (const CInfo& info : m_infos) values.Add(info.value);
}

// --- CEnumInfosManager ---

CEnumInfosManager::CEnumInfosManager(const CDataManager* data) : m_data(data) {}

// Each ComposeString call opens a source of its own, so one label takes two openings unless a
// CResourceLoad is active and lets them share the module.
void CEnumInfosManager::AddComposedInfo(CEnumExtraInfos& list, int value, const unsigned* shortIds,
                                        const unsigned* longIds, size_t idCount) {
  const std::string longName = lexo::ComposeString(longIds, idCount);
  const std::string shortName = lexo::ComposeString(shortIds, idCount);
  list.AddInfo(value, shortName, longName);
}

// Takes over the content of list and leaves it empty, so the caller can fill it again for the next
// kind. An empty list is refused with false. True does not prove that the list was stored: a kind
// that already has one keeps it, and the new list is discarded.
bool CEnumInfosManager::RegisterEnumInfos(int kind, CEnumExtraInfos& list) {
  if (!list.HasInfos()) return false;
  const auto [it, inserted] = m_infos.emplace(kind, std::move(list));  // a kind's first list stays
  // Kinds 0 to 144 also get a direct pointer to their map entry, so entries must not be erased
  // from m_infos while it is in use. The range must match the one in Find.
  if (inserted && kind >= 0 && kind < 145) m_catalogueInfos[kind] = &it->second;
  list.RemoveAll();
  return true;
}

bool CEnumInfosManager::RegisterTwoStateInfos(int kind) {
  CEnumExtraInfos list;
  // AddComposedInfo expects arrays of identifiers; each local serves as an array of one.
  const unsigned short0 = kTwoStateShort0, long0 = kTwoStateLong0;
  const unsigned short1 = kTwoStateShort1, long1 = kTwoStateLong1;
  AddComposedInfo(list, 0, &short0, &long0, 1);
  AddComposedInfo(list, 1, &short1, &long1, 1);
  return RegisterEnumInfos(kind, list);
}

void CEnumInfosManager::LoadEnumInfos() {
  int kind = kFirstType;
  while (kind != kDataTypeEnd) {
    if (m_data->GetGroup(kind) == kGroupTwoState) RegisterTwoStateInfos(kind);
    // Moves kind on in place; without it the loop would not end.
    GetNextType(kind);
  }

  CEnumExtraInfos list;
  for (const LabelRow* row = LabelRowsBegin(); row != LabelRowsEnd(); ++row) {
    for (int value = row->first; value <= row->last; ++value) {
      // Room for three pieces, so no label row may have a larger pieceCount.
      unsigned shortIds[3];
      unsigned longIds[3];
      LabelPieceIds(*row, value, shortIds, longIds);
      AddComposedInfo(list, value, shortIds, longIds, row->pieceCount);
    }
    const LabelRow* next = row + 1;
    // A kind may span several rows, but they must be adjacent. Rows of kinds A, A, B register A
    // after the second row and B after the third; with A, B, A the last row would form a second
    // list for A, which is dropped.
    if (next == LabelRowsEnd() || next->kind != row->kind) RegisterEnumInfos(row->kind, list);
  }
}

// Kind 144 is answered from the direct pointers, 145 or -1 from the map. Null means that the kind
// has no labels.
const CEnumExtraInfos* CEnumInfosManager::Find(int kind) const {
  if (kind >= 0 && kind < 145) return m_catalogueInfos[kind];
  const auto it = m_infos.find(kind);
  return it == m_infos.end() ? nullptr : &it->second;
}

bool CEnumInfosManager::GetEnumValues(int kind, CArray<int, int>& values) const {
  values.RemoveAll();
  const CEnumExtraInfos* list = Find(kind);
  if (list != nullptr) list->GetValues(values);
  return values.GetSize() > 0;
}

std::string CEnumInfosManager::GetEnumShortName(int kind, int value) const {
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? std::string() : list->ShortNameOf(value);
}

std::string CEnumInfosManager::GetEnumLongName(int kind, int value) const {
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? std::string() : list->LongNameOf(value);
}

// A kind without labels answers 0, not kEnumValueNone.
int CEnumInfosManager::GetEnumValueFromShortName(int kind, const std::string& name) const {
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? 0 : list->ValueOfShortName(name);
}

// As for short names, 0 means the kind has no list, and kEnumValueNone that its list lacks the
// text.
int CEnumInfosManager::GetEnumValueFromLongName(int kind, const std::string& name) const {
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? 0 : list->ValueOfLongName(name);
}

int CEnumInfosManager::GetEnumValueFromName(int kind, const std::string& name) const {
  const CEnumExtraInfos* list = Find(kind);
  return list == nullptr ? 0 : list->ValueOfName(name);
}

// Needs loaded data, a labelled kind and three arrays of equal length. An empty list is refused
// whether or not the kind has labels already. Long names come before short ones here, the reverse
// of AddInfo.
bool CEnumInfosManager::SetEnumInfos(int kind, const CArray<int, int>& values,
                                     const CArray<CString, const CString&>& longNames,
                                     const CArray<CString, const CString&>& shortNames) {
  if (!m_data->IsLoaded()) return false;
  if (m_data->GetGroup(kind) != kGroupLabelled) return false;
  if (values.GetSize() != longNames.GetSize() || values.GetSize() != shortNames.GetSize()) return false;

  CEnumExtraInfos list;
  for (int i = 0; i < values.GetSize(); ++i) {
    list.AddInfo(values[i], shortNames[i].GetStdString(), longNames[i].GetStdString());
  }
  // Labels, once stored, never change: a repeat of the same labels succeeds,
  // any other list is refused rather than silently dropped.
  if (const CEnumExtraInfos* stored = Find(kind)) return list.HasInfos() && *stored == list;
  return RegisterEnumInfos(kind, list);
}

// Data not yet loaded counts as consistent. Otherwise no stored list may be empty and each
// labelled kind must have one; a two-state kind without a list is not reported.
bool CEnumInfosManager::CheckEnumInfos() const {
  if (!m_data->IsLoaded()) return true;
  for (const auto& [kind, list] : m_infos) {
    if (!list.HasInfos()) return false;
  }
  for (int kind = kFirstType; kind != kDataTypeEnd; GetNextType(kind)) {
    if (m_data->GetGroup(kind) == kGroupLabelled && Find(kind) == nullptr) return false;
  }
  return true;
}

}  // namespace _Donnees
