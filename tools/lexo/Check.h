// lexo check: a language pack validated before it is installed, every
// finding once, errors before warnings, under a summary of counts.

#ifndef LEXO_TOOLS_CHECK_H_
#define LEXO_TOOLS_CHECK_H_

#include <cstddef>
#include <cstdio>
#include <string>

#include "Pack.h"

namespace lexotool {

struct CheckOptions {
  bool verbose = false;       // list the untranslated identifiers
  bool inProgress = false;    // untranslated texts are no finding
  bool placeholders = false;  // only the placeholders against English
};

struct CheckCounts {
  size_t read = 0;          // identifiers the library reads
  size_t present = 0;       // of them, with a text in the pack
  size_t untranslated = 0;  // of them, missing or empty
  size_t errors = 0;
  size_t warnings = 0;
  size_t notes = 0;
  bool inProgress = false;
  bool Clean() const { return errors + warnings == 0 && (inProgress || untranslated == 0); }
};

// Whether the pack at path says it is in progress: a file IN-PROGRESS in
// its folder.
bool IsInProgress(const std::string& path);

// The findings of a pack read, counted; printed on out when out is not null.
CheckCounts CheckTexts(const PackTexts& pack, const CheckOptions& options, std::FILE* out);

// Reads and checks the pack at path; a file that cannot be read as a pack is
// said on err. Returns 0 when clean (notes aside), 1 otherwise.
int CheckPack(const std::string& path, CheckOptions options, std::FILE* out, std::FILE* err);

// The placeholders of a text as the composition fills them: "%1 %2",
// "%1 %1", or "" for none.
std::string Placeholders(const std::string& text);

}  // namespace lexotool

#endif  // LEXO_TOOLS_CHECK_H_
