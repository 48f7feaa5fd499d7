#include "Inspect.h"

#include <cstdio>

#include "Output.h"
#include "Pack.h"
#include "os/ResourceModule.h"

namespace lexotool {

int ListStrings(const std::string& path, std::FILE* out, std::FILE* err) {
  PackTexts pack;
  if (!ReadPack(path, false, &pack, err)) return 1;
  Table table({{"id", true}, {"text", false}});
  // A module stores an empty string like a missing one; a source's empty
  // strings are left out alike, so that a source lists as its module.
  for (const auto& [id, text] : pack.texts) {
    if (!text.empty()) table.Add({std::to_string(id), ExactText(text)});
  }
  if (table.IsEmpty()) {
    std::fprintf(err, "lexo: %s holds no strings.\n", Printable(path).c_str());
    return 1;
  }
  table.Print(out);
  return 0;
}

std::string PackOpenProblem(const std::string& path) {
  lexo::platform::ModuleOpenError error = lexo::platform::ModuleOpenError::kNone;
  if (lexo::platform::ResourceModule::Open(path, &error) != nullptr) return std::string();
  return error == lexo::platform::ModuleOpenError::kNotFound ? "not found" : "not a readable resource module";
}

}  // namespace lexotool
