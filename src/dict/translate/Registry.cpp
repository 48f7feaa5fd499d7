/*
 * Keeps each name triple once under its exact internal name and finds it again by any of its three
 * names. A registration looks for the key first, then prepares all index places and storage, and
 * only then moves the names into a new entry and links it into the ring and the indexes. The
 * indexes and the upper-cased view point into the entries, which is why entries live in chunks
 * that are never reallocated. Tags are held both in the entry and in the two name indexes, so they
 * must be changed through SetTag.
 */
#include "dict/translate/Registry.h"

#include <algorithm>
#include <utility>

#include "text/Text.h"

namespace lexo {
namespace translate {

bool CRegistry::AddTranslation(const std::string& internalName, const std::string& longName,
                               const std::string& shortName) {
  bool accepted = false;
  // Register takes its names by rvalue, so it is handed copies and the caller's strings stay as
  // they are.
  Register(std::string(internalName), std::string(longName), std::string(shortName), &accepted);
  return accepted;
}

const CRegistryEntry& CRegistry::Register(std::string&& internalName, std::string&& longName, std::string&& shortName,
                                          bool* accepted) {
  // Each name keyed once; the four indexes fetched at once.
  const Keys keys(internalName, longName, shortName);
  Prefetch(keys);
  return Register(std::move(internalName), std::move(longName), std::move(shortName), keys, accepted);
}

const CRegistryEntry& CRegistry::Register(std::string&& internalName, std::string&& longName, std::string&& shortName,
                                          const Keys& keys, bool* accepted) {
  const CNameKey& key = keys.key;
  const CNameKey& folded = keys.folded;
  const CNameKey& longKey = keys.longKey;
  const CNameKey& shortKey = keys.shortKey;
  // For a known key nothing is moved out of the arguments and nothing is stored. With (a, Long, L)
  // registered, (a, LONG, l) is accepted and (a, Other, L) is not, yet both return the existing
  // entry.
  if (const CRegistryEntry* known = FindEntry(key)) {
    *accepted =
        text::EqualsNoCase(known->names.longName, longName) && text::EqualsNoCase(known->names.shortName, shortName);
    return *known;
  }
  // Everything that can fail comes before the registry changes.
  CRegistryEntry* const* const ringOf = m_rings.Find(folded);
  CRegistryEntry* const ring = ringOf == nullptr ? nullptr : *ringOf;
  // The keys may view the argument strings, so they are last used in these Prepare calls, before
  // the names are moved away; the inserts below work from the prepared results.
  const auto keyPrepared = m_byKey.Prepare(internalName, key);
  // Only the first entry of a ring goes into m_rings. Later ones are reached through the links, so
  // they need no place there.
  const auto ringPrepared = ring == nullptr ? m_rings.Prepare(internalName, folded) : decltype(m_rings)::Prepared{};
  text::FoldBuffer upperBuffer;  // copied where the registry keeps it, if it differs
  text::ToUpperInto(longName, upperBuffer);
  const std::string_view upper = upperBuffer.View();
  const auto longPrepared = m_byLongName.Prepare(longName, longKey, &upper);
  const auto shortPrepared = m_byShortName.Prepare(shortName, shortKey);
  // Compared while longName still holds its text; after the move below the answer could no longer
  // be worked out from it.
  const bool upperSame = upper == longName;
  const std::string_view storedUpper = upperSame ? std::string_view() : m_upperNames.Add(upper);
  CRegistryEntry& entry = NewEntry();
  // Each name moved once, into its place (a short name's move copies its bytes).
  entry.names.internalName = std::move(internalName);
  entry.names.longName = std::move(longName);
  entry.names.shortName = std::move(shortName);
  // The view must refer to the entry's own string or to the store, since upperBuffer ends with
  // this call.
  entry.upperLongName = upperSame ? std::string_view(entry.names.longName) : storedUpper;
  if (ring == nullptr) {
    m_rings.Insert(entry.names.internalName, &entry, ringPrepared);
  } else {
    // Splices the entry in right after the indexed one. A alone links to itself; adding B gives A,
    // B, A, and adding C then gives A, C, B, A, so the ring stays closed.
    entry.m_nextSameKey = ring->m_nextSameKey;
    ring->m_nextSameKey = &entry;
  }
  // The tag has to be set before the name inserts, because Named takes a copy of it. The ring is
  // already linked, so the tagger can walk the entries with equal keys.
  if (m_tagger != nullptr) entry.tag = m_tagger->TagOfNewEntry(entry);
  entry.m_longHash = longPrepared.hash;
  entry.m_shortHash = shortPrepared.hash;
  m_byKey.Insert(entry.names.internalName, &entry, keyPrepared);
  m_byLongName.Insert(entry.names.longName, Named{&entry, entry.tag, entry.names.internalName.data()}, longPrepared);
  m_byShortName.Insert(entry.names.shortName, Named{&entry, entry.tag, entry.names.internalName.data()}, shortPrepared);
  *accepted = true;
  return entry;
}

void CRegistry::SetTag(const CRegistryEntry& entry, EntryTag tag) noexcept {
  // Entries are the registry's own; the caller holds them const.
  const_cast<CRegistryEntry&>(entry).tag = tag;
  // Other entries can share the hash, through an equal name or by collision, so only the element
  // that points at this entry is changed.
  const auto update = [&](Named& kept) {
    if (kept.entry == &entry) kept.tag = tag;
  };
  m_byLongName.ForEachWithHash(entry.m_longHash, update);
  m_byShortName.ForEachWithHash(entry.m_shortHash, update);
}

namespace {
constexpr size_t kFirstChunk = 16;
constexpr size_t kLargestChunk = 4096;
}  // namespace

// Growing the vector moves only the pointers to the chunks, so the addresses of entries hold. The
// size and use counters are set last: if an allocation throws, they still describe the former last
// chunk.
void CRegistry::AddChunk(size_t size) {
  m_chunks.reserve(m_chunks.size() + 1);
  m_chunks.push_back(std::make_unique<CRegistryEntry[]>(size));
  m_chunkSize = size;
  m_chunkUsed = 0;
}

CRegistryEntry& CRegistry::NewEntry() {
  // Chunks grow 16, 32, 64 and so on up to 4096, then stay at that size. The first call also lands
  // here, as both counters are 0.
  if (m_chunkUsed == m_chunkSize) AddChunk(m_chunkSize == 0 ? kFirstChunk : std::min(2 * m_chunkSize, kLargestChunk));
  ++m_count;
  return m_chunks.back()[m_chunkUsed++];
}

// count is a total, so entries already present are subtracted: with 48 in full chunks,
// Reserve(100) adds a chunk of 52. A last chunk with free places is kept, because NewEntry takes
// places from the last chunk only and would leave those unused.
void CRegistry::Reserve(size_t count) {
  // A table of known size fills one chunk.
  if (count > m_count && m_chunkUsed == m_chunkSize)
    AddChunk(std::min(std::max(count - m_count, kFirstChunk), kLargestChunk));
  for (CNameIndex<CRegistryEntry*>* index : {&m_byKey, &m_rings}) index->Reserve(count);
  m_byLongName.Reserve(count);
  m_byShortName.Reserve(count);
}

const CRegistryEntry* CRegistry::FindEntry(const CNameKey& key) const {
  CRegistryEntry* const* entry = m_byKey.Find(key);
  return entry == nullptr ? nullptr : *entry;
}

const CNameTriple* CRegistry::Find(const std::string& internalName) const {
  const CRegistryEntry* entry = FindEntry(CNameKey(internalName, NameMatch::kExact));
  return entry == nullptr ? nullptr : &entry->names;
}

namespace {
// The entry of a name that matches, and its key's text, are read next:
// fetched while the key is compared.
void FetchAnswer(const void* entry, const char* keyText) {
  PrefetchAt(entry);
  PrefetchAt(keyText);
}
}  // namespace

const CRegistryEntry* CRegistry::FindByLongName(const CNameKey& key) const {
  const Named* named =
      m_byLongName.Find(key, [](const Named& candidate) { FetchAnswer(candidate.entry, candidate.keyText); });
  return named == nullptr ? nullptr : named->entry;
}

const CRegistryEntry* CRegistry::FindByShortName(const CNameKey& key) const {
  const Named* named =
      m_byShortName.Find(key, [](const Named& candidate) { FetchAnswer(candidate.entry, candidate.keyText); });
  return named == nullptr ? nullptr : named->entry;
}

std::string CRegistry::GetLongNameFromInternalName(const std::string& internalName, bool upperCase) const {
  const CRegistryEntry* entry = FindEntry(CNameKey(internalName, NameMatch::kExact));
  // Keys match exactly, so an entry under abc does not answer ABC. An unknown name comes back as
  // given, not upper-cased even when upperCase is set.
  if (entry == nullptr) return internalName;
  return upperCase ? std::string(entry->upperLongName) : entry->names.longName;
}

std::string CRegistry::GetShortNameFromInternalName(const std::string& internalName) const {
  const CRegistryEntry* entry = FindEntry(CNameKey(internalName, NameMatch::kExact));
  return entry == nullptr ? internalName : entry->names.shortName;
}

const std::string& CRegistry::GetInternalNameFromLongName(const std::string& name) const {
  return KeyOrNotFound(FindByLongName(CNameKey(name, NameMatch::kNoCase)));
}

const std::string& CRegistry::GetInternalNameFromShortName(const std::string& name) const {
  return KeyOrNotFound(FindByShortName(CNameKey(name, NameMatch::kNoCase)));
}

const std::string& CRegistry::GetInternalNameFromName(const std::string& name) const {
  // A long-name answer of the placeholder text cannot be told from "not
  // found": the short names are searched then too.
  const CNameKey key(name, NameMatch::kNoCase);
  // One key that ignores case serves both name indexes, so the name is folded once for the two
  // searches.
  PrefetchNames(key);
  const CRegistryEntry* entry = FindByLongName(key);
  if (entry != nullptr && entry->names.internalName != kNotFound) return entry->names.internalName;
  return KeyOrNotFound(FindByShortName(key));
}

}  // namespace translate
}  // namespace lexo
