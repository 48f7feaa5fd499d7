/*
 * Loads the names of the north references from a pack and answers which number a name belongs to.
 * Loading fills local copies first and moves them into the manager only when the opening has
 * succeeded, so a failed load leaves the former names in place. The lookups by name share one
 * guard that answers -1 while nothing is loaded.
 */
#include "dict/north/NorthManager.h"

#include <utility>

#include "core/NumberedTable.h"
#include "tables/NorthTable.h"
#include "tables/PackSchema.h"

namespace lexo {
namespace north {

void CNorthManager::Load(PackEnv& env) noexcept {
  std::unique_ptr<const CNumberedTriples> references;
  CNameTriple byNumber[tables::kNorthNumberLimit];
  const bool loaded = LoadFromOneOpening(env, [&](const StringSource& source) {
    NumberedRows table;
    table.reserve(tables::kNorthNumberLimit);
    tables::ForEachPackEntry(tables::Dictionary::kNorth, [&](const tables::PackEntry& names) {
      table.emplace_back(names.entry, CNameTriple{names.internalName, source.GetString(names.longIds[0]),
                                                  source.GetString(names.shortIds[0])});
    });
    references = MakeNumberedTriples(std::move(table), tables::kNorthNumberLimit);
    // A number without an entry gets an empty triple, and moving it below clears whatever an
    // earlier load had left under that number.
    for (int reference = 0; reference < tables::kNorthNumberLimit; ++reference) {
      const CNameTriple* triple = references->Find(reference);
      byNumber[reference] = triple == nullptr ? CNameTriple{} : *triple;
    }
  });
  if (!loaded) return;
  m_references = std::move(references);
  for (int reference = 0; reference < tables::kNorthNumberLimit; ++reference) {
    m_byNumber[reference] = std::move(byNumber[reference]);
  }
}

// The same -1 stands for "not loaded" and for "no match", so a caller cannot tell the two apart.
int CNorthManager::FirstWithName(std::string CNameTriple::*field, const std::string& name) const {
  return m_references == nullptr ? -1 : m_references->FirstWithNameNoCase(field, name, -1);
}

int CNorthManager::GetGeoMagFromShortName(const std::string& name) const {
  return FirstWithName(&CNameTriple::shortName, name);
}

int CNorthManager::GetGeoMagFromLongName(const std::string& name) const {
  return FirstWithName(&CNameTriple::longName, name);
}

int CNorthManager::GetGeoMagFromInternalName(const std::string& name) const {
  return FirstWithName(&CNameTriple::internalName, name);
}

int CNorthManager::GetGeoMagFromAnyName(const std::string& name) const {
  return m_references == nullptr ? -1 : m_references->FirstWithAnyName(name, -1);
}

}  // namespace north
}  // namespace lexo
