// PO files of language packs, for translators' tools (Poedit, Weblate,
// Crowdin) and gettext's checks: one entry per identifier the library reads,
// msgctxt the identifier, msgid the English text, msgstr the pack's text,
// extracted comments (#.) from the library's tables saying what each text
// names; pieces with %1 or %2 flagged qt-format. And back: a PO file into
// the source of a pack.

#ifndef LEXO_TOOLS_PO_H_
#define LEXO_TOOLS_PO_H_

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace lexotool {

// lexo po template: the entries with empty translations. Returns 0.
int PoTemplate(std::FILE* out, std::FILE* err);

// lexo po export PACK: the pack's texts as translations. Returns 0, or 1
// when the pack cannot be read.
int PoExport(const std::string& pack, std::FILE* out, std::FILE* err);

// lexo po import FILE.po: the pack source of the translations, without the
// fuzzy and untranslated ones (listed on err). Returns 0, or 1 (nothing
// written) when the file cannot be read as a PO file of the library's
// identifiers.
int PoImport(const std::string& path, std::FILE* out, std::FILE* err);

// One entry of a PO file as the reader gives it.
struct PoEntry {
  size_t line = 0;                    // of its msgctxt, else its msgid
  std::vector<std::string> comments;  // translator comments ("# ..."), without "# "
  std::set<std::string> flags;        // "fuzzy", "qt-format", ...
  bool hasContext = false;
  std::string context;
  std::string id;
  std::string str;
  bool plural = false;
};

// Reads a PO file: its entries in order (obsolete ones left out), the header
// first when it has one. False with *line and *message when it is not a PO
// file (a syntax error, bytes that are not UTF-8).
bool ParsePo(const std::string& bytes, std::vector<PoEntry>* entries, size_t* line, std::string* message);

}  // namespace lexotool

#endif  // LEXO_TOOLS_PO_H_
