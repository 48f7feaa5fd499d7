#include "Po.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

#include "English.h"
#include "Languages.h"
#include "Output.h"
#include "Pack.h"
#include "PoFile.h"
#include "RcSource.h"
#include "Readers.h"
#include "core/Compose.h"
#include "core/StringSource.h"
#include "lexo/Version.h"

namespace lexotool {
namespace {

// --- Writing ---

std::string PoQuote(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\v':
        out += "\\v";
        break;
      default:
        if (u < 0x20 || u == 0x7F) {
          const char digits[] = {'\\', static_cast<char>('0' + (u >> 6)), static_cast<char>('0' + ((u >> 3) & 7)),
                                 static_cast<char>('0' + (u & 7)), '\0'};
          out += digits;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// keyword "text", or keyword "" and one line per line of a text of several
// lines, as gettext's tools write them.
std::string PoField(const char* keyword, const std::string& text) {
  const size_t newline = text.find('\n');
  if (newline == std::string::npos || newline + 1 == text.size()) {
    return std::string(keyword) + " " + PoQuote(text) + "\n";
  }
  std::string out = std::string(keyword) + " \"\"\n";
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    out += PoQuote(text.substr(at, end - at)) + "\n";
    at = end;
  }
  return out;
}

// Whether text holds a Qt-style placeholder (%1 to %99), as the label
// composition fills %1 and %2.
bool HasPlaceholder(const std::string& text) {
  for (size_t i = text.find('%'); i != std::string::npos && i + 1 < text.size(); i = text.find('%', i + 1)) {
    if (text[i + 1] >= '1' && text[i + 1] <= '9') return true;
  }
  return false;
}

std::string EnglishText(unsigned id) {
  const auto& english = EnglishTexts();
  const auto found = english.find(id);
  return found == english.end() ? std::string() : found->second;
}

// The label pieces of id grouped by data kind, role and place in the
// label: "piece 2 of 3 of the short labels of codes 21 to 24, 41 to 44".
std::vector<std::string> PieceLines(const std::vector<Reader>& readers) {
  const Identifiers& ids = LibraryIdentifiers();
  struct Group {
    std::string entry;
    std::string role;
    size_t piece;
    size_t count;
    std::vector<int> codes;
  };
  std::vector<Group> groups;
  for (const Reader& reader : readers) {
    const size_t count = ids.labels[reader.label].ids.size();
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.entry == reader.entry && g.role == reader.role && g.piece == reader.piece && g.count == count;
    });
    if (group == groups.end())
      group = groups.insert(groups.end(), Group{reader.entry, reader.role, reader.piece, count, {}});
    group->codes.push_back(reader.code);
  }
  std::vector<std::string> lines;
  for (size_t i = 0; i < groups.size(); ++i) {
    std::string role = groups[i].role;
    for (size_t j = i + 1; j < groups.size(); ++j) {
      const Group& other = groups[j];
      if (other.entry != groups[i].entry || other.piece != groups[i].piece || other.count != groups[i].count ||
          CodeList(other.codes) != CodeList(groups[i].codes)) {
        continue;
      }
      role = "short and long label";
      groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
      break;
    }
    const std::string codes = CodeList(groups[i].codes);
    const bool one = codes.find_first_of(", ") == std::string::npos;
    std::string line = "Label piece of " + groups[i].entry + ": ";
    if (groups[i].count > 1) {
      line += "piece " + std::to_string(groups[i].piece + 1) + " of " + std::to_string(groups[i].count) + " of ";
    }
    line += "the " + role + (one ? " of code " : "s of codes ") + codes + ".";
    lines.push_back(line);
  }
  return lines;
}

// What id names, from the library's tables, as extracted comments.
std::string Comments(unsigned id, const lexo::StringSource& english) {
  const Identifiers& ids = LibraryIdentifiers();
  const std::vector<Reader>& readers = ids.readers.at(id);
  std::vector<std::string> lines;
  bool isShort = false;
  bool isPiece = false;
  for (const Reader& reader : readers) {
    isShort = isShort || reader.isShort;
    isPiece = isPiece || reader.hasCode;
  }
  if (!isPiece) {
    for (const Reader& reader : readers) {
      lines.push_back(reader.entry + ": " + (reader.role == "name" ? "group name" : reader.role) + ".");
    }
    if (isShort) {
      lines.push_back("Shown on instrument displays: keep it to about " + std::to_string(kShortTextLimit) +
                      " characters.");
    }
  } else {
    lines = PieceLines(readers);
    lines.push_back(
        "A label joins its pieces in order: a piece holding %1 takes the next piece in place of %1, other pieces "
        "follow after one space.");
    const Label& label = ids.labels[readers.front().label];
    std::string example =
        "Example, " + label.reader.entry + " code " + std::to_string(label.code) + ", " + label.reader.role + ": ";
    if (label.ids.size() > 1) {
      for (size_t i = 0; i < label.ids.size(); ++i) {
        example += (i > 0 ? " + " : "") + std::to_string(label.ids[i]) + " " + ExactText(EnglishText(label.ids[i]));
      }
      example += " gives ";
    }
    example += ExactText(lexo::ComposeString(english, label.ids.data(), label.ids.size())) + ".";
    lines.push_back(example);
    if (isShort) {
      lines.push_back("Short labels are shown on instrument displays: keep the composed short label to about " +
                      std::to_string(kShortTextLimit) + " characters.");
    }
  }
  std::string out;
  for (const std::string& line : lines) out += "#. " + line + "\n";
  return out;
}

std::string Now() {
  // SOURCE_DATE_EPOCH, where set, makes the output reproducible.
  std::time_t now = std::time(nullptr);
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    const long long value = std::strtoll(epoch, &end, 10);
    if (*end == '\0' && value >= 0) now = static_cast<std::time_t>(value);
  }
  std::tm utc{};
#if defined(_WIN32)
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M+0000", &utc);
  return buffer;
}

// A PO file of every identifier the library reads; translations from pack
// when it is not null.
void WritePo(const PackTexts* pack, std::FILE* out) {
  const std::string version = LEXO_VERSION;
  std::string header;
  if (pack == nullptr) {
    header += "#, fuzzy\n";
  } else if (!pack->source.leadingComment.empty()) {
    const std::string& comment = pack->source.leadingComment;
    for (size_t at = 0; at <= comment.size();) {
      size_t end = comment.find('\n', at);
      if (end == std::string::npos) end = comment.size();
      const std::string line = comment.substr(at, end - at);
      header += line.empty() ? "#\n" : "# " + line + "\n";
      at = end + 1;
    }
  }
  std::string language;
  if (pack != nullptr && pack->hasLanguage) language = CodeOfLanguageId(pack->language);
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"Project-Id-Version", "Lexo " + version},
      {"Report-Msgid-Bugs-To", ""},
      {"PO-Revision-Date", pack == nullptr ? "YEAR-MO-DA HO:MI+ZONE" : Now()},
      {"Last-Translator", pack == nullptr ? "FULL NAME <EMAIL@ADDRESS>" : ""},
      {"Language-Team", pack == nullptr ? "LANGUAGE <LL@li.org>" : ""},
      {"Language", language},
      {"MIME-Version", "1.0"},
      {"Content-Type", "text/plain; charset=UTF-8"},
      {"Content-Transfer-Encoding", "8bit"},
      {"X-Generator", "lexo " + version},
  };
  header += "msgid \"\"\nmsgstr \"\"\n";
  for (const auto& [name, value] : fields) header += PoQuote(name + ": " + value + "\n") + "\n";
  std::fputs(header.c_str(), out);

  lexo::MemoryPackEnv englishEnv(EnglishTexts());
  const std::unique_ptr<lexo::StringSource> english = englishEnv.OpenSource();
  for (unsigned id : LibraryIdentifiers().loadOrder) {
    std::string entry = "\n" + Comments(id, *english);
    const std::string msgid = EnglishText(id);
    if (HasPlaceholder(msgid)) entry += "#, qt-format\n";
    entry += "msgctxt \"" + std::to_string(id) + "\"\n";
    entry += PoField("msgid", msgid.empty() ? "(no English text for " + std::to_string(id) + ")" : msgid);
    std::string translation;
    if (pack != nullptr) {
      const auto found = pack->texts.find(id);
      if (found != pack->texts.end()) translation = found->second;
    }
    entry += PoField("msgstr", translation);
    std::fputs(entry.c_str(), out);
  }
}

// The value of a header field ("Language"), or false.
bool HeaderField(const std::string& header, const std::string& name, std::string* value) {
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
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The section of a pack source that id belongs in, as its comment.
std::string SectionOf(unsigned id) {
  const std::vector<Reader>& readers = LibraryIdentifiers().readers.at(id);
  const Reader& first = readers.front();
  if (first.hasCode) {
    const bool shared =
        std::any_of(readers.begin(), readers.end(), [&](const Reader& r) { return r.entry != first.entry; });
    return shared ? "Label pieces read by several data kinds" : "Labels of " + first.entry;
  }
  const std::string& entry = first.entry;
  std::string dictionary = entry.rfind("data kind", 0) == 0    ? "Data kinds"
                           : entry.rfind("unit group", 0) == 0 ? "Unit groups"
                           : entry.rfind("unit", 0) == 0       ? "Units"
                                                               : "North references";
  return dictionary + ": " + (first.role == "name" ? "names" : first.role + "s");
}

}  // namespace

int PoTemplate(std::FILE* out, std::FILE*) {
  WritePo(nullptr, out);
  return 0;
}

int PoExport(const std::string& path, std::FILE* out, std::FILE* err) {
  PackTexts pack;
  if (!ReadPack(path, false, &pack, err)) return 1;
  if (!pack.hasLanguage) {
    std::fprintf(err, "lexo: %s: %s; the PO file's Language is left empty.\n", Printable(path).c_str(),
                 pack.isSource ? "the source has no LANGUAGE statement" : "the module's language is not known");
  } else if (CodeOfLanguageId(pack.language).empty()) {
    std::fprintf(err, "lexo: %s: lexo has no language code for %s; the PO file's Language is left empty.\n",
                 Printable(path).c_str(), LanguageStatement(pack.language).c_str());
  }
  for (const auto& [id, text] : pack.texts) {
    if (ReadByLibrary(id)) continue;
    std::fprintf(err, "lexo: %s: id %u is not read by the library, so the PO file leaves it out.\n",
                 Printable(path).c_str(), id);
  }
  WritePo(&pack, out);
  return 0;
}

int PoImport(const std::string& path, std::FILE* out, std::FILE* err) {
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
  // The header: the language, and its comment for the source's own.
  std::vector<std::string> refusals;
  const PoEntry* header = nullptr;
  if (!entries.empty() && !entries.front().hasContext && entries.front().id.empty()) header = &entries.front();
  uint16_t language = 0;
  std::string code;
  std::string charset;
  if (header == nullptr || !HeaderField(header->str, "Language", &code) || code.empty()) {
    refusals.push_back(name +
                       ": the header names no Language (for example \"Language: fr\"), which the pack's "
                       "LANGUAGE statement needs");
  } else if (!LanguageIdOfCode(code, &language)) {
    refusals.push_back(name + ": lexo knows no Windows language for \"Language: " + Printable(code) + "\"");
  }
  if (header != nullptr && HeaderField(header->str, "Content-Type", &charset)) {
    const size_t at = Lower(charset).find("charset=");
    const std::string set = at == std::string::npos ? "utf-8" : Lower(charset.substr(at + 8));
    if (set != "utf-8" && set != "us-ascii" && set != "ascii") {
      refusals.push_back(name + ": the file is in " + Printable(charset.substr(at + 8)) +
                         "; convert it with msgconv --to-code=UTF-8");
    }
  }

  std::map<unsigned, std::string> texts;
  std::map<unsigned, size_t> lines;
  std::vector<std::string> leftOut;
  size_t fuzzy = 0;
  size_t untranslated = 0;
  for (const PoEntry& entry : entries) {
    if (&entry == header) continue;
    const std::string where = AtLine(path, entry.line, "");
    if (!entry.hasContext) {
      refusals.push_back(where +
                         "an entry without msgctxt: the msgctxt of each entry is the identifier it "
                         "translates");
      continue;
    }
    unsigned id = 0;
    bool number = !entry.context.empty() && entry.context.size() <= 5;
    for (char c : entry.context) {
      number = number && c >= '0' && c <= '9';
      id = number ? id * 10 + static_cast<unsigned>(c - '0') : 0;
    }
    if (!number || !ReadByLibrary(id) || (entry.context.size() > 1 && entry.context[0] == '0')) {
      refusals.push_back(where + "msgctxt \"" + Printable(entry.context) +
                         "\" is not an identifier the library reads; the entry is refused");
      continue;
    }
    if (entry.plural) {
      refusals.push_back(where + "id " + entry.context + " has plural forms, which the library does not read");
      continue;
    }
    if (lines.count(id) != 0) {
      refusals.push_back(where + "id " + entry.context + " again (first on line " + std::to_string(lines[id]) + ")");
      continue;
    }
    lines[id] = entry.line;
    if (entry.flags.count("fuzzy") != 0) {
      ++fuzzy;
      leftOut.push_back(where + "id " + entry.context + " is fuzzy; left out");
    } else if (entry.str.empty()) {
      ++untranslated;
      leftOut.push_back(where + "id " + entry.context + " is untranslated; left out");
    } else {
      texts[id] = entry.str;
      if (entry.id != EnglishText(id)) {
        leftOut.push_back(where + "id " + entry.context + ": its msgid is not the English text of this version (" +
                          ExactText(EnglishText(id)) + "); update the file with msgmerge (imported)");
      }
    }
  }
  if (!refusals.empty()) {
    for (const std::string& refusal : refusals) std::fprintf(err, "lexo: %s.\n", refusal.c_str());
    std::fprintf(err, "lexo: %s: nothing written.\n", name.c_str());
    return 1;
  }
  size_t absent = 0;
  for (unsigned id : LibraryIdentifiers().loadOrder) {
    if (lines.count(id) != 0) continue;
    ++absent;
    leftOut.push_back(name + ": id " + std::to_string(id) + " has no entry; left out");
  }
  for (const std::string& note : leftOut) std::fprintf(err, "lexo: %s.\n", note.c_str());
  if (fuzzy + untranslated + absent > 0) {
    std::fprintf(err, "lexo: %s: %zu texts written; left out %zu fuzzy, %zu untranslated, %zu without an entry.\n",
                 name.c_str(), texts.size(), fuzzy, untranslated, absent);
  }

  // The pack source: the header's comment, the language, the texts in
  // ascending order in sections of what they name.
  std::string rc = "#pragma code_page(65001)\n";
  for (const std::string& comment : header->comments) rc += comment.empty() ? "//\n" : "// " + comment + "\n";
  rc += LanguageStatement(language) + "   // " + code + "\n";
  std::string section;
  for (const auto& [id, text] : texts) {
    const std::string next = SectionOf(id);
    if (next != section) {
      if (!section.empty()) rc += "END\n";
      rc += "\n// " + next + "\nSTRINGTABLE\nBEGIN\n";
      section = next;
    }
    rc += "    " + std::to_string(id) + " " + RcStringLiteral(text) + "\n";
  }
  if (!section.empty()) rc += "END\n";
  std::fputs(rc.c_str(), out);
  return 0;
}

}  // namespace lexotool
