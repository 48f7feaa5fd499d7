/*
 * Reads a PO file line by line into PoEntry records, and writes single PO fields. Run splits the
 * bytes into lines and checks each for UTF-8; Line steps a small state machine through msgctxt,
 * msgid, msgid_plural and msgstr; Finish stores an entry once a msgstr has been read. A string
 * continued on the next line is appended through target_, which points at the field the last
 * keyword opened. The first error stops the reading and goes back to the caller with its line.
 */
#include "PoFile.h"

#include <cctype>

#include "Escape.h"

namespace lexotool {
namespace {

class PoParser {
 public:
  PoParser(const std::string& bytes, std::vector<PoEntry>* entries) : s_(bytes), entries_(entries) {}

  bool Run(size_t* line, std::string* message) {
    size_t at = s_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // The test is <=, so a file that ends in a newline gives one more, empty line, which ends the
    // open entry as a blank line does.
    for (size_t number = 1; at <= s_.size() && !failed_; ++number) {
      size_t end = s_.find('\n', at);
      if (end == std::string::npos) end = s_.size();
      std::string text = s_.substr(at, end - at);
      at = end + 1;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      line_ = number;
      const size_t bad = InvalidUtf8At(text);
      if (bad != std::string::npos) {
        Fail("not UTF-8 (byte at column " + std::to_string(DisplayWidth(text.substr(0, bad)) + 1) +
             "); convert the file with msgconv --to-code=UTF-8");
        break;
      }
      Line(text);
      if (end == s_.size()) break;
    }
    // A last line without a newline leaves its entry open; this closes it.
    if (!failed_) Finish();
    if (failed_) {
      *line = errorLine_;
      *message = error_;
      return false;
    }
    return true;
  }

 private:
  enum State { kNone, kContext, kId, kPlural, kStr };

  void Fail(const std::string& message) {
    if (failed_) return;
    failed_ = true;
    errorLine_ = line_;
    error_ = message;
  }

  // Ends the entry being read, if it is whole.
  void Finish() {
    // Run checked the raw lines, but escapes are decoded later: \303 is plain ASCII in the file
    // and becomes the lone byte 0xC3. The joined strings are checked here, where a character split
    // over two continued lines is whole.
    if (state_ == kStr && !obsolete_) {
      if (InvalidUtf8At(entry_.context) != std::string::npos || InvalidUtf8At(entry_.id) != std::string::npos ||
          InvalidUtf8At(entry_.str) != std::string::npos) {
        line_ = entry_.line;
        Fail("the escapes of the entry make bytes that are not UTF-8");
        return;
      }
      entries_->push_back(entry_);
    }
    // Reached when a blank line or the end of the file comes before the msgstr. The entry is not
    // reset, since the failure ends the reading.
    if (state_ == kId || state_ == kPlural || state_ == kContext) {
      line_ = entry_.line;
      Fail(state_ == kContext ? "msgctxt without msgid" : "msgid without msgstr");
      return;
    }
    if (state_ == kStr || state_ == kNone) {
      // With no entry open this still clears comments and flags, so a comment block followed by a
      // blank line is not attached to the next entry.
      entry_ = PoEntry();
      state_ = kNone;
      obsolete_ = false;
    }
  }

  static std::string Trim(const std::string& text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    size_t end = text.size();
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return text.substr(start, end - start);
  }

  void Line(const std::string& raw) {
    const std::string text = Trim(raw);
    if (text.empty()) {
      Finish();
      return;
    }
    const bool obsoleteLine = text.compare(0, 2, "#~") == 0;
    if (obsolete_ && !obsoleteLine && state_ == kNone) {
      // The end of an obsolete entry, with the comments it had.
      entry_ = PoEntry();
      obsolete_ = false;
    }
    if (text[0] == '#') {
      // A comment after a msgstr belongs to the next entry, so the open one is stored first, even
      // with no blank line between them.
      if (state_ == kStr) Finish();
      if (state_ != kNone) {
        Fail("a comment inside an entry, before its msgstr");
        return;
      }
      if (obsoleteLine) {
        obsolete_ = true;  // an obsolete entry: left out
      } else if (text.compare(0, 2, "#,") == 0) {
        std::string flags = text.substr(2);
        // Splits at commas: "#, fuzzy, qt-format" gives fuzzy and qt-format; empty pieces are
        // dropped.
        for (size_t at = 0; at <= flags.size();) {
          size_t end = flags.find(',', at);
          if (end == std::string::npos) end = flags.size();
          const std::string flag = Trim(flags.substr(at, end - at));
          if (!flag.empty()) entry_.flags.insert(flag);
          at = end + 1;
        }
      } else if (text.size() == 1 || text[1] == ' ' || text[1] == '\t') {
        // Drops the # and one blank. A bare # adds an empty comment, which keeps the blank lines
        // of a comment block.
        entry_.comments.push_back(text.size() > 2 ? text.substr(2) : std::string());
      }
      return;  // #. #: #| and others: the tools' own, not read
    }
    if (text[0] == '"') {
      if (state_ == kNone) {
        Fail("a string that continues no msgctxt, msgid or msgstr");
        return;
      }
      std::string value;
      if (!String(text, 0, &value)) return;
      *target_ += value;
      return;
    }
    const size_t space = text.find_first_of(" \t\"");
    const std::string keyword = text.substr(0, space);
    const size_t quote = space == std::string::npos ? std::string::npos : text.find('"', space);
    if (quote == std::string::npos || Trim(text.substr(keyword.size(), quote - keyword.size())) != "") {
      Fail("expected msgctxt, msgid or msgstr and a string, found '" + Printable(text.substr(0, 40)) + "'");
      return;
    }
    std::string value;
    if (!String(text, quote, &value)) return;
    if (keyword == "msgctxt" || keyword == "msgid") {
      // A msgctxt or msgid after a msgstr ends the earlier entry, so entries need no blank line
      // between them.
      if (state_ == kStr) Finish();
      if (keyword == "msgctxt") {
        if (state_ != kNone) {
          Fail("msgctxt in the middle of an entry");
          return;
        }
        entry_.line = line_;
        entry_.hasContext = true;
        entry_.context = value;
        target_ = &entry_.context;
        state_ = kContext;
        return;
      }
      if (state_ != kNone && state_ != kContext) {
        Fail("msgid in the middle of an entry");
        return;
      }
      // After a msgctxt the entry already has that earlier line, which must stay.
      if (state_ == kNone) entry_.line = line_;
      entry_.id = value;
      target_ = &entry_.id;
      state_ = kId;
    } else if (keyword == "msgid_plural") {
      if (state_ != kId) {
        Fail("msgid_plural without msgid");
        return;
      }
      entry_.plural = true;
      // The plural text is read for its syntax and given to no caller; its continued lines still
      // need a target.
      pluralText_ = value;
      target_ = &pluralText_;
      state_ = kPlural;
    } else if (keyword == "msgstr" || keyword.compare(0, 7, "msgstr[") == 0) {
      const bool indexed = keyword != "msgstr";
      // After a msgstr only further indexed forms of a plural entry may come, so a second plain
      // msgstr is refused.
      if (state_ != kId && state_ != kPlural && !(indexed && state_ == kStr && entry_.plural)) {
        Fail(keyword + " without msgid");
        return;
      }
      if (indexed != entry_.plural) {
        Fail(indexed ? keyword + " without msgid_plural" : "msgstr after msgid_plural (msgstr[0] expected)");
        return;
      }
      // Only msgstr[0] reaches entry_.str; the continued lines of the other forms go to
      // pluralText_, so they do not run on into the first form.
      if (indexed && keyword != "msgstr[0]") {
        target_ = &pluralText_;
      } else {
        entry_.str = value;
        target_ = &entry_.str;
      }
      state_ = kStr;
    } else {
      Fail("unknown keyword '" + Printable(keyword) + "'");
    }
  }

  // The byte of an octal or hexadecimal escape; 0 would end the text.
  bool Byte(unsigned code, std::string* value) {
    if (code == 0) {
      Fail("\\0 in a string: a text ends at it");
      return false;
    }
    *value += static_cast<char>(code);
    return true;
  }

  // The string literal at text[at], which must end the line, unescaped as
  // gettext's tools read it.
  bool String(const std::string& text, size_t at, std::string* value) {
    size_t i = at + 1;
    for (;;) {
      if (i >= text.size()) {
        Fail("a string is not closed on its line");
        return false;
      }
      const char c = text[i];
      if (c == '"') break;
      if (c != '\\') {
        *value += c;
        ++i;
        continue;
      }
      ++i;
      // A backslash at the end of the line gives '\0', which matches no pair below and ends as an
      // invalid escape.
      const char e = i < text.size() ? text[i] : '\0';
      const char* simple = "n\nt\tr\ra\ab\bf\fv\v\\\\\"\"";
      const char* match = nullptr;
      for (const char* p = simple; *p != '\0'; p += 2) {
        if (e == p[0]) match = p;
      }
      if (match != nullptr) {
        *value += match[1];
        ++i;
      } else if (e >= '0' && e <= '7') {
        unsigned code = 0;
        // At most three octal digits, of which the low byte counts: \101 is 65, while \400 is 256,
        // becomes 0 and is refused by Byte.
        for (int digits = 0; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits, ++i) {
          code = code * 8 + static_cast<unsigned>(text[i] - '0');
        }
        if (!Byte(code & 0xFF, value)) return false;
      } else if (e == 'x' && i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
        ++i;
        unsigned code = 0;
        // Takes all the hexadecimal digits that follow but keeps the low byte at each step, so
        // code cannot overflow: \x141 gives 0x41.
        while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) {
          const char h = text[i++];
          code = (code * 16 + static_cast<unsigned>(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10)) & 0xFF;
        }
        if (!Byte(code, value)) return false;
      } else {
        Fail("invalid escape \\" + Printable(std::string(1, e)) + " in a string");
        return false;
      }
    }
    if (Trim(text.substr(i + 1)) != "") {
      Fail("text after the end of a string");
      return false;
    }
    return true;
  }

  const std::string& s_;
  std::vector<PoEntry>* entries_;
  PoEntry entry_;
  State state_ = kNone;
  // Points into entry_ or at pluralText_. Finish assigns to entry_ in place, so the pointer stays
  // valid; Line uses it only once a keyword has set it.
  std::string* target_ = nullptr;
  std::string pluralText_;
  bool obsolete_ = false;
  size_t line_ = 0;
  bool failed_ = false;
  size_t errorLine_ = 0;
  std::string error_;
};

}  // namespace

bool ParsePo(const std::string& bytes, std::vector<PoEntry>* entries, size_t* line, std::string* message) {
  // Entries read before an error stay in the vector, so after false its content is partial. *line
  // and *message are set only then.
  entries->clear();
  PoParser parser(bytes, entries);
  return parser.Run(line, message);
}

std::string PoField(const char* keyword, const std::string& text) {
  const size_t newline = text.find('\n');
  // A text without a newline, or with its only one at the very end, stays on the keyword's line.
  if (newline == std::string::npos || newline + 1 == text.size()) {
    return std::string(keyword) + " " + Escape(text, Style::kPo) + "\n";
  }
  std::string out = std::string(keyword) + " \"\"\n";
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    // The newline stays with its piece: a text of a, newline, b gives the keyword with "", then
    // "a\n" and "b" on lines of their own.
    end = end == std::string::npos ? text.size() : end + 1;
    out += Escape(text.substr(at, end - at), Style::kPo) + "\n";
    at = end;
  }
  return out;
}

}  // namespace lexotool
