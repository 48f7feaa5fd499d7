// Writes the texts of a pack as a gettext catalog source. "ids": one message
// per identifier the library reads, its msgid the identifier in decimal.
// "names": one message per catalogue data kind, its msgid the internal name
// and its text the long name. "identifiers": the identifiers the library
// reads, one a line, for the benchmark programs that do not link the tables.

#include <cstdio>
#include <string>

#include "PoFile.h"
#include "core/StringSource.h"
#include "os/ResourceModule.h"
#include "tables/Catalogue.h"
#include "tables/PackSchema.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "identifiers") {
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) return 1;
    for (unsigned id : lexo::tables::PackIdentifiers()) std::fprintf(out, "%u\n", id);
    return std::fclose(out) == 0 ? 0 : 1;
  }
  if (argc != 4 || (std::string(argv[1]) != "ids" && std::string(argv[1]) != "names")) {
    std::fprintf(stderr, "usage: %s ids|names PACK OUT.po | identifiers OUT.txt\n", argv[0]);
    return 2;
  }
  const bool byName = std::string(argv[1]) == "names";
  if (!lexo::platform::ResourceModule::Open(argv[2])) return 1;
  const std::unique_ptr<lexo::StringSource> source = lexo::FilePackEnv::OpenFile(argv[2]);
  const lexo::StringSource& pack = *source;
  std::FILE* out = std::fopen(argv[3], "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
  if (byName) {
    for (const lexo::tables::CatalogueRow* row = lexo::tables::CatalogueBegin(); row != lexo::tables::CatalogueEnd();
         ++row) {
      const std::string entry = lexotool::PoField("msgid", row->internalName) +
                                lexotool::PoField("msgstr", pack.GetString(lexo::tables::LongNameId(row->kind)));
      std::fprintf(out, "%s\n", entry.c_str());
    }
    return std::fclose(out) == 0 ? 0 : 1;
  }
  for (unsigned id : lexo::tables::PackIdentifiers()) {
    const std::string entry = lexotool::PoField("msgstr", pack.GetString(id));
    std::fprintf(out, "msgid \"%u\"\n%s\n", id, entry.c_str());
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
