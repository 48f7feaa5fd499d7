#include "Inspect.h"

#include <algorithm>
#include <cstdio>

#include "Output.h"
#include "Pack.h"
#include "os/ResourceModule.h"
#include "text/Text.h"

#if defined(_WIN32)
#include "text/CodePage.h"
#endif

namespace lexotool {

std::string Utf8OfLibraryText(const std::string& text) {
#if defined(_WIN32)
  return lexo::text::RecodeOrKeep(text, lexo::text::CodePage::kAnsi, lexo::text::CodePage::kUtf8);
#else
  return text;
#endif
}

std::string LibraryTextForm(const std::string& utf8) {
#if defined(_WIN32)
  return lexo::text::RecodeOrKeep(utf8, lexo::text::CodePage::kUtf8, lexo::text::CodePage::kAnsi);
#else
  return utf8;
#endif
}

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return lexo::text::IsSpace(c); });
}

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

bool EqualsNoCase(const std::string& a, const std::string& b) { return lexo::text::EqualsNoCase(a, b); }

std::string UpperCase(const std::string& text) { return lexo::text::ToUpper(text); }

}  // namespace lexotool
