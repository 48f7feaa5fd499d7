// PO files of language packs, for translators' tools (Poedit, Weblate,
// Crowdin) and gettext's checks: one entry per identifier the library reads,
// msgctxt the identifier, msgid the English text, msgstr the pack's text,
// extracted comments (#.) from the library's tables saying what each text
// names; pieces with %1 or %2 flagged qt-format. And back: a PO file into
// the source of a pack.

#ifndef LEXO_TOOLS_PO_H_
#define LEXO_TOOLS_PO_H_

#include <cstdio>
#include <string>

namespace lexotool {

// lexo po template: the entries with empty translations. Returns 0.
int PoTemplate(std::FILE* out, std::FILE* err);

// lexo po export PACK: the pack's texts as translations. Returns 0, or 1
// when the pack cannot be read.
int PoExport(const std::string& pack, std::FILE* out, std::FILE* err);

// lexo po import FILE.po: the pack source of the translations, without the
// fuzzy and untranslated ones (listed on err) or with their English text.
// Returns 0, or 1 (nothing written) when the file cannot be read as a PO
// file of the library's identifiers or an entry's placeholders differ from
// the English text's.
struct PoImportOptions {
  bool fillEnglish = false;  // untranslated entries in English, marked
  std::string output;        // a file to write (its folder made), else out
};
int PoImport(const std::string& path, const PoImportOptions& options, std::FILE* out, std::FILE* err);

}  // namespace lexotool

#endif  // LEXO_TOOLS_PO_H_
