/*
 * Writes PO files of the library's identifiers, as a blank template or with a pack's texts as
 * translations. Both commands end in WritePo, where a null pack means the template. It writes the
 * header, then one entry per identifier in the library's load order, with Comments explaining each
 * from the reader tables and PieceLines condensing the uses of label pieces. Translations are
 * looked up by id, and an id the pack lacks gets an empty msgstr. PoExport first tells on err what
 * will not carry over.
 */
#include "Po.h"

#include <algorithm>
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

// Whether text holds a Qt-style placeholder (%1 to %99), as the label
// composition fills %1 and %2.
bool HasPlaceholder(const std::string& text) {
  // A lone % at the end has no next character and does not count. The search goes on from the very
  // next character, so in "%%1" the second % is still found. %0 is no placeholder.
  for (size_t i = text.find('%'); i != std::string::npos && i + 1 < text.size(); i = text.find('%', i + 1)) {
    if (text[i + 1] >= '1' && text[i + 1] <= '9') return true;
  }
  return false;
}

// The label pieces of id grouped by data kind, role and place in the
// label: "piece 2 of 3 of the short labels of codes 21 to 24, 41 to 44".
std::vector<std::string> PieceLines(const std::vector<Reader>& readers) {
  const Identifiers& ids = LibraryIdentifiers();
  struct Group {
    int entry;
    Role role;
    size_t piece;
    size_t count;
    std::vector<int> codes;
  };
  // A vector rather than a map, so the groups stay in the order in which the readers first name
  // them.
  std::vector<Group> groups;
  for (const Reader& reader : readers) {
    const size_t count = ids.labels[reader.label].ids.size();
    // Readers that differ only in their code share a group. The piece count is part of the key, as
    // piece 2 of 2 and piece 2 of 3 need different wording.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.entry == reader.entry && g.role == reader.role && g.piece == reader.piece && g.count == count;
    });
    if (group == groups.end())
      group = groups.insert(groups.end(), Group{reader.entry, reader.role, reader.piece, count, {}});
    group->codes.push_back(reader.code);
  }
  std::vector<std::string> lines;
  for (size_t i = 0; i < groups.size(); ++i) {
    std::string role = RoleText(groups[i].role);
    // Joins a later group that agrees in entry, piece, count and codes. Groups are unique after
    // the first loop, so such a match differs in its role alone. The wording set below therefore
    // fits as long as label readers come in just the short and the long role.
    for (size_t j = i + 1; j < groups.size(); ++j) {
      const Group& other = groups[j];
      if (other.entry != groups[i].entry || other.piece != groups[i].piece || other.count != groups[i].count ||
          CodeList(other.codes) != CodeList(groups[i].codes)) {
        continue;
      }
      role = "short and long label";
      // The joined group lies after i, so groups[i] keeps its place. The erase leaves the
      // reference other unusable, and the break ends the search before it is used again.
      groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
      break;
    }
    const std::string codes = CodeList(groups[i].codes);
    // A list with a comma or a space names more than one code: "21" gives "label of code 21", "21
    // to 24" gives "labels of codes 21 to 24".
    const bool one = codes.find_first_of(", ") == std::string::npos;
    std::string line = "Label piece of " + DescribeEntry(Dictionary::kData, groups[i].entry) + ": ";
    if (groups[i].count > 1) {
      // Pieces are counted from 0 in the tables and from 1 in the text.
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
  // One text can have several readers. A single short one is enough to bring in the length limit,
  // and a single one with a code makes the text be described as a label piece.
  for (const Reader& reader : readers) {
    isShort = isShort || reader.IsShort();
    isPiece = isPiece || reader.hasCode;
  }
  if (!isPiece) {
    for (const Reader& reader : readers) {
      lines.push_back(DescribeEntry(reader) + ": " + lexo::tables::RoleName(reader.role) + ".");
    }
    if (isShort) {
      lines.push_back("Shown on instrument displays: at most " + std::to_string(kShortTextLimit) +
                      " characters, the limit lexo check holds it to.");
    }
  } else {
    lines = PieceLines(readers);
    lines.push_back(
        "A label joins its pieces in order: a piece holding %1 takes the next piece in place of %1, other pieces "
        "follow after one space.");
    // The first reader's label serves as the example, even where the piece occurs in many.
    const Label& label = ids.labels[readers.front().label];
    std::string example = "Example, " + DescribeEntry(label.reader) + " code " + std::to_string(label.code) + ", " +
                          RoleText(label.reader.role) + ": ";
    // A label of one piece has nothing to join, so the example shows just the result.
    if (label.ids.size() > 1) {
      for (size_t i = 0; i < label.ids.size(); ++i) {
        example += (i > 0 ? " + " : "") + std::to_string(label.ids[i]) + " " + ExactText(EnglishText(label.ids[i]));
      }
      example += " gives ";
    }
    // Composed by the library's own function from the English texts, so the example follows the
    // real joining rules.
    example += ExactText(lexo::ComposeString(english, label.ids.data(), label.ids.size())) + ".";
    lines.push_back(example);
    if (isShort) {
      lines.push_back("Short labels are shown on instrument displays: at most " + std::to_string(kShortTextLimit) +
                      " characters for each part of the composed short label, the limit lexo check holds it to.");
    }
  }
  const auto translators = EnglishTranslatorComments().find(id);
  if (translators != EnglishTranslatorComments().end()) {
    lines.insert(lines.end(), translators->second.begin(), translators->second.end());
  }
  std::string out;
  // Each line gets its own mark. A line break inside one of them would put the rest outside the
  // comment and spoil the file.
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
    // The whole value has to be a number: with "12x" end stops at the x and the current time
    // stays. Negative values are ignored too.
    if (*end == '\0' && value >= 0) now = static_cast<std::time_t>(value);
  }
  std::tm utc{};
#if defined(_WIN32)
  // The two functions take their arguments in opposite order. Both fill the caller's struct, and
  // both give UTC, which the fixed +0000 below relies on.
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char buffer[64];
  // A time of 0 gives "1970-01-01 00:00+0000".
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M+0000", &utc);
  return buffer;
}

// A PO file of every identifier the library reads; translations from pack
// when it is not null.
void WritePo(const PackTexts* pack, std::FILE* out) {
  const std::string version = LEXO_VERSION;
  std::string header;
  if (pack == nullptr) {
    // Marks the template's header as not yet filled in, as gettext's own templates do.
    header += "#, fuzzy\n";
  } else if (!pack->source.leadingComment.empty()) {
    const std::string& comment = pack->source.leadingComment;
    // The comment "A", an empty line and "B" become "# A", "#" and "# B". A comment that ends in a
    // line break yields one more "#" at the end.
    for (size_t at = 0; at <= comment.size();) {
      size_t end = comment.find('\n', at);
      if (end == std::string::npos) end = comment.size();
      const std::string line = comment.substr(at, end - at);
      header += line.empty() ? "#\n" : "# " + line + "\n";
      at = end + 1;
    }
  }
  std::string language;
  // Stays empty without a known language or a code for it; PoExport has told the user by then.
  if (pack != nullptr && pack->hasLanguage) language = CodeOfLanguageId(pack->language);
  // The template keeps gettext's customary fill-in values for the translator to replace, while an
  // export has a real date and leaves the names empty.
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
  // An empty msgid marks the header entry, whose msgstr is made up of the field lines that follow.
  header += "msgid \"\"\nmsgstr \"\"\n";
  for (const auto& [name, value] : fields) header += Escape(name + ": " + value + "\n", Style::kPo) + "\n";
  std::fputs(header.c_str(), out);

  // Declared before the source opened from it, and so destroyed after it.
  lexo::MemoryPackEnv englishEnv(EnglishTexts());
  const std::unique_ptr<lexo::StringSource> english = englishEnv.OpenSource();
  for (unsigned id : LibraryIdentifiers().loadOrder) {
    std::string entry = "\n" + Comments(id, *english);
    const std::string msgid = EnglishText(id);
    // Has gettext's checks and translators' tools compare the placeholders of msgid and msgstr.
    if (HasPlaceholder(msgid)) entry += "#, qt-format\n";
    // The id as context keeps entries apart whose English texts are the same; without it they
    // would be duplicates in the PO file.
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

}  // namespace

int PoTemplate(std::FILE* out, std::FILE*) {
  WritePo(nullptr, out);
  return 0;
}

int PoExport(const std::string& path, std::FILE* out, std::FILE* err) {
  // Read strictly, so a source with problems is refused rather than exported in part.
  PackTexts pack;
  // An export of no pack would be a file of empty translations.
  if (!ReadPack(path, false, &pack, err)) return 2;
  // Neither language message stops the export; it goes on with the Language field left empty.
  if (!pack.hasLanguage) {
    std::fprintf(err, "lexo: %s: %s; the PO file's Language is left empty.\n", Printable(path).c_str(),
                 pack.isSource ? "the source has no LANGUAGE statement" : "the module's language is not known");
  } else if (CodeOfLanguageId(pack.language).empty()) {
    std::fprintf(err, "lexo: %s: lexo has no language code for %s; the PO file's Language is left empty.\n",
                 Printable(path).c_str(), LanguageStatement(pack.language).c_str());
  }
  // Walks the pack rather than the library's list, since WritePo goes by that list and would drop
  // these ids without a word.
  for (const auto& [id, text] : pack.texts) {
    if (ReadByLibrary(id)) continue;
    std::fprintf(err, "lexo: %s: id %u is not read by the library, so the PO file leaves it out.\n",
                 Printable(path).c_str(), id);
  }
  WritePo(&pack, out);
  return 0;
}

}  // namespace lexotool
