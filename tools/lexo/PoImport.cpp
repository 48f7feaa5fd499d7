// lexo po import: a PO file of translations into the source of a pack.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "Check.h"
#include "English.h"
#include "Escape.h"
#include "Languages.h"
#include "Pack.h"
#include "Po.h"
#include "PoFile.h"
#include "RcSource.h"
#include "Readers.h"

namespace lexotool {
namespace {

// The value of a header field ("Language"), or false.
bool HeaderField(const std::string& header, const std::string& name, std::string* value) {
  // The name must start a line and be followed at once by a colon, so "Language" does not match
  // "Language-Team:". The first match wins, and *value is untouched when there is none.
  for (size_t at = 0; at < header.size();) {
    size_t end = header.find('\n', at);
    if (end == std::string::npos) end = header.size();
    const std::string line = header.substr(at, end - at);
    at = end + 1;
    if (line.compare(0, name.size() + 1, name + ":") != 0) continue;
    size_t start = name.size() + 1;
    while (start < line.size() && line[start] == ' ') ++start;
    *value = line.substr(start);
    while (!value->empty() && (value->back() == ' ' || value->back() == '\r')) value->pop_back();
    return true;
  }
  return false;
}

std::string Lower(std::string text) {
  // The cast matters: std::tolower is undefined for most negative values, which bytes above 0x7F
  // are where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The section of a pack source that id belongs in, as its comment.
std::string SectionOf(unsigned id) {
  // id must be known and have at least one reader: at() throws for an unknown one, and front()
  // needs an element.
  const std::vector<Reader>& readers = LibraryIdentifiers().readers.at(id);
  const Reader& first = readers.front();
  if (first.hasCode) {
    // A label piece is shared when its readers name more than one entry; the title then names none
    // of them.
    const bool shared =
        std::any_of(readers.begin(), readers.end(), [&](const Reader& r) { return r.entry != first.entry; });
    return shared ? "Label pieces read by several data kinds" : "Labels of " + DescribeEntry(first);
  }
  std::string title = DictionaryTitle(first.dictionary);
  // Holds only for a title that starts with a letter from a to z: 'm' - 'a' + 'A' is 'M'.
  title[0] = static_cast<char>(title[0] - 'a' + 'A');
  return title + ": " + (first.role == Role::kGroupName ? "names" : RoleText(first.role) + "s");
}

// What a PO file gives a pack source.
struct Translations {
  // Points into the caller's entries, which must outlive this struct; ReadTranslations also uses
  // the address to skip the header.
  const PoEntry* header = nullptr;
  uint16_t language = 0;
  std::string code;
  std::map<unsigned, std::string> texts;
  // The line of the entry accepted for an identifier, fuzzy and untranslated ones included; it
  // serves to find repeated and absent identifiers.
  std::map<unsigned, size_t> lines;
  std::vector<std::string> refusals;  // any refuses the file
  std::vector<std::string> notes;     // left out, or imported with a remark
  size_t fuzzy = 0;
  size_t untranslated = 0;
  size_t absent = 0;
  std::vector<unsigned> english;  // untranslated, to be written in English
};

void ReadHeader(const std::string& name, const std::vector<PoEntry>& entries, Translations* t) {
  // The header is the first entry, when it has an empty msgid and no msgctxt. A null header
  // becomes a refusal below, which is why WriteRcSource can use the pointer without a test.
  if (!entries.empty() && !entries.front().hasContext && entries.front().id.empty()) t->header = &entries.front();
  std::string charset;
  if (t->header == nullptr || !HeaderField(t->header->str, "Language", &t->code) || t->code.empty()) {
    t->refusals.push_back(name +
                          ": the header names no Language (for example \"Language: fr\"), which the pack's "
                          "LANGUAGE statement needs");
  } else if (!LanguageIdOfCode(t->code, &t->language)) {
    t->refusals.push_back(name + ": lexo knows no Windows language for \"Language: " + Printable(t->code) + "\"");
  }
  if (t->header != nullptr && HeaderField(t->header->str, "Content-Type", &charset)) {
    // Lower keeps the length, so a position in the lowered text also fits charset. "text/plain;
    // charset=UTF-8" gives "utf-8"; the 8 below is the length of "charset=".
    const size_t at = Lower(charset).find("charset=");
    const std::string set = at == std::string::npos ? "utf-8" : Lower(charset.substr(at + 8));
    if (set != "utf-8" && set != "us-ascii" && set != "ascii") {
      t->refusals.push_back(name + ": the file is in " + Printable(charset.substr(at + 8)) +
                            "; convert it with msgconv --to-code=UTF-8");
    }
  }
}

// The identifier an entry's msgctxt names, or false.
bool IdentifierOf(const std::string& context, unsigned* id) {
  // One to five digits without a leading 0: "0" and "7" pass this test and "007" does not. Each
  // identifier thus has one spelling, and five digits cannot overflow *id.
  bool number = !context.empty() && context.size() <= 5 && !(context.size() > 1 && context[0] == '0');
  *id = 0;
  for (char c : context) {
    number = number && c >= '0' && c <= '9';
    *id = number ? *id * 10 + static_cast<unsigned>(c - '0') : 0;
  }
  return number && ReadByLibrary(*id);
}

// Turns one entry into a text, an English fill-in, a note or a refusal. A refusal ends only this
// entry, so one run also reports the refusals of later ones.
void ReadEntry(const std::string& path, const PoEntry& entry, bool fillEnglish, Translations* t) {
  const std::string where = AtLine(path, entry.line, "");
  unsigned id = 0;
  if (!entry.hasContext) {
    t->refusals.push_back(where +
                          "an entry without msgctxt: the msgctxt of each entry is the identifier it translates");
    return;
  }
  if (!IdentifierOf(entry.context, &id)) {
    t->refusals.push_back(where + "msgctxt \"" + Printable(entry.context) +
                          "\" is not an identifier the library reads; the entry is refused");
    return;
  }
  if (entry.plural) {
    t->refusals.push_back(where + "id " + entry.context + " has plural forms, which the library does not read");
    return;
  }
  if (t->lines.count(id) != 0) {
    t->refusals.push_back(where + "id " + entry.context + " again (first on line " + std::to_string(t->lines[id]) +
                          ")");
    return;
  }
  // Set before the text is looked at, so a fuzzy or untranslated entry is not counted as absent
  // too, and a second entry for its id is refused.
  t->lines[id] = entry.line;
  const std::string english = EnglishText(id);
  if (entry.flags.count("fuzzy") != 0 || entry.str.empty()) {
    // An entry that is both fuzzy and empty counts once, as fuzzy.
    const bool fuzzy = entry.flags.count("fuzzy") != 0;
    ++(fuzzy ? t->fuzzy : t->untranslated);
    if (fillEnglish) {
      t->english.push_back(id);
    } else {
      t->notes.push_back(where + "id " + entry.context +
                         (fuzzy ? " is fuzzy; left out" : " is untranslated; left out"));
    }
    return;
  }
  if (Placeholders(entry.str) != Placeholders(english)) {
    const std::string want = Placeholders(english);
    const std::string have = Placeholders(entry.str);
    t->refusals.push_back(where + "id " + entry.context + ": the placeholders differ from the English text's (" +
                          (want.empty() ? "none" : want) + " in " + ExactText(english) + ", " +
                          (have.empty() ? "none" : have) + " in " + ExactText(entry.str) + ")");
    return;
  }
  t->texts[id] = entry.str;
  // The text is already taken; an outdated msgid only adds a note.
  if (entry.id != english) {
    t->notes.push_back(where + "id " + entry.context + ": its msgid is not the English text of this version (" +
                       ExactText(english) + "); update the file with msgmerge (imported)");
  }
}

Translations ReadTranslations(const std::string& path, const std::vector<PoEntry>& entries, bool fillEnglish) {
  const std::string name = Printable(path);
  Translations t;
  ReadHeader(name, entries, &t);
  for (const PoEntry& entry : entries) {
    // Compared by address, so a later entry with an empty msgid and no msgctxt is no header and is
    // refused by ReadEntry.
    if (&entry != t.header) ReadEntry(path, entry, fillEnglish, &t);
  }
  for (unsigned id : LibraryIdentifiers().loadOrder) {
    if (t.lines.count(id) != 0) continue;
    ++t.absent;
    if (fillEnglish) {
      t.english.push_back(id);
    } else {
      t.notes.push_back(name + ": id " + std::to_string(id) + " has no entry; left out");
    }
  }
  return t;
}

// The pack source: the header's comment, the language, the texts in
// ascending order in sections of what they name; English texts filled in
// are marked.
std::string WriteRcSource(const Translations& t) {
  // The map gives the ascending order. An English text cannot replace a translation, because an
  // identifier goes into english or into texts, not both.
  std::map<unsigned, std::string> texts = t.texts;
  for (unsigned id : t.english) texts[id] = EnglishText(id);
  std::string rc = "#pragma code_page(65001)\n";
  for (const std::string& comment : t.header->comments) rc += comment.empty() ? "//\n" : "// " + comment + "\n";
  rc += LanguageStatement(t.language) + "   // " + t.code + "\n";
  std::string section;
  for (const auto& [id, text] : texts) {
    const std::string next = SectionOf(id);
    // Compared with the previous section only, so a title can come again when identifiers of
    // different sections alternate; each change closes the open table and starts another.
    if (next != section) {
      if (!section.empty()) rc += "END\n";
      rc += "\n// " + next + "\nSTRINGTABLE\nBEGIN\n";
      section = next;
    }
    if (std::find(t.english.begin(), t.english.end(), id) != t.english.end()) rc += "    // untranslated: English\n";
    rc += "    " + std::to_string(id) + " " + RcStringLiteral(text) + "\n";
  }
  if (!section.empty()) rc += "END\n";
  return rc;
}

// Writes text to path, creating its folder; false with *reason.
bool WriteFile(const std::string& path, const std::string& text, std::string* reason) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file = fs::u8path(path);
  // A bare file name has no parent, and the call is skipped. This form reports file-system
  // failures through error and does not throw for them.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    *reason = "its folder cannot be made (" + error.message() + ")";
    return false;
  }
  std::FILE* out = nullptr;
#if defined(_WIN32)
  // The wide path keeps names that the system's code page lacks, and binary mode keeps each
  // newline as one byte.
  out = _wfopen(file.wstring().c_str(), L"wb");
#else
  out = std::fopen(file.c_str(), "wb");
#endif
  if (out == nullptr) {
    *reason = "it cannot be written";
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // fclose comes first in the test, so the file is closed even after a short write. It also writes
  // out what is still buffered, so its failure can mean lost text.
  if (std::fclose(out) != 0 || !written) {
    *reason = "it cannot be written";
    return false;
  }
  return true;
}

}  // namespace

// Reads, parses, checks and writes in that order; returns 1 when a stage fails, else 0. Notes do
// not change the result.
int PoImport(const std::string& path, const PoImportOptions& options, std::FILE* out, std::FILE* err) {
  const std::string name = Printable(path);
  std::string bytes;
  std::string reason;
  if (!ReadTextFile(path, &bytes, &reason)) {
    std::fprintf(err, "lexo: %s cannot be read: %s.\n", name.c_str(), reason.c_str());
    return 1;
  }
  std::vector<PoEntry> entries;
  size_t line = 0;
  std::string message;
  if (!ParsePo(bytes, &entries, &line, &message)) {
    std::fprintf(err, "lexo: %s\n", AtLine(path, line, message + ".").c_str());
    return 1;
  }
  const Translations t = ReadTranslations(path, entries, options.fillEnglish);
  // Comes ahead of the writing, so a refused file leaves an existing pack source as it was.
  if (!t.refusals.empty()) {
    for (const std::string& refusal : t.refusals) std::fprintf(err, "lexo: %s.\n", refusal.c_str());
    std::fprintf(err, "lexo: %s: nothing written.\n", name.c_str());
    return 1;
  }
  for (const std::string& note : t.notes) std::fprintf(err, "lexo: %s.\n", note.c_str());
  if (t.fuzzy + t.untranslated + t.absent > 0) {
    // The first number counts translations only; with fillEnglish the English texts are written
    // besides them.
    std::fprintf(err, "lexo: %s: %zu texts written; %s %zu fuzzy, %zu untranslated, %zu without an entry.\n",
                 name.c_str(), t.texts.size(), options.fillEnglish ? "in English" : "left out", t.fuzzy, t.untranslated,
                 t.absent);
  }
  const std::string rc = WriteRcSource(t);
  if (options.output.empty()) {
    std::fputs(rc.c_str(), out);
    return 0;
  }
  if (!WriteFile(options.output, rc, &reason)) {
    std::fprintf(err, "lexo: %s: %s.\n", Printable(options.output).c_str(), reason.c_str());
    return 1;
  }
  return 0;
}

}  // namespace lexotool
