/*
 * Parses a pack's resource script of string tables strictly into an RcSource, and reads the
 * translators' comments from the same bytes. CheckEncoding first records the lines that are not
 * UTF-8; then Run takes tokens from Next and hands each LANGUAGE or STRINGTABLE to its own method,
 * and ParseStringTable passes each string to Entry. Trouble comes in two kinds: Fail keeps one
 * error and ends the parse, while what goes into out_->problems lets it go on. The methods share
 * the position, the line number and failed_, which they test after taking tokens.
 */
#include "RcSource.h"

#include <cstdio>

#include "Escape.h"

namespace lexotool {
namespace {

// Plain comparisons, unlike the <cctype> functions, do not depend on the locale and take bytes
// above 0x7F without a cast.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsWordStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsWordChar(char c) { return IsWordStart(c) || IsDigit(c); }
// The newline is left out because SkipSpace must count it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// c must pass IsHexDigit: what is neither a digit nor a to f is taken as A to F, so 'B' gives 11.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// digits is a minimum: Hex(12, 2) is 0x0C and Hex(0x400, 2) is 0x400. Eight digits, the 0x and the
// ending zero fit the buffer.
std::string Hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, value);
  return buffer;
}

// One unit of the source. kEnd is the default kind, so the token returned when SkipSpace fails
// looks like the end of the file; failed_ tells the two apart.
struct Token {
  enum Kind { kEnd, kWord, kNumber, kString, kComma, kOpen, kClose } kind = kEnd;
  size_t line = 0;
  std::string text;    // a word, or a string's text
  uint32_t value = 0;  // a number
  bool utf8 = true;    // a string: whether its text is UTF-8
};

class Parser {
 public:
  Parser(const std::string& bytes, RcSource* source) : s_(bytes), out_(source) {}

  bool Run(RcProblem* error) {
    if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
    // Reads ahead without moving pos_, so SkipSpace passes over the same lines again.
    CollectLeadingComment();
    // Must come before the first string is read: Entry looks in badLines_ to tie a bad line to its
    // identifier.
    CheckEncoding();
    while (!failed_) {
      const Token token = Next();
      if (failed_ || token.kind == Token::kEnd) break;
      if (IsWord(token, "LANGUAGE")) {
        // A LANGUAGE outside a table holds for the tables that follow it, until the next one.
        ParseLanguage(&current_, &currentSet_);
      } else if (IsWord(token, "STRINGTABLE")) {
        ParseStringTable();
      } else {
        Fail(token.line, "expected LANGUAGE or STRINGTABLE, found " + Describe(token) +
                             " (a pack source holds string tables only)");
      }
    }
    if (failed_) {
      *error = error_;
      return false;
    }
    return true;
  }

 private:
  static bool IsWord(const Token& token, const char* word) { return token.kind == Token::kWord && token.text == word; }

  static std::string Describe(const Token& token) {
    switch (token.kind) {
      case Token::kEnd:
        return "the end of the file";
      case Token::kWord:
        return "'" + token.text + "'";
      case Token::kNumber:
        return "the number " + std::to_string(token.value);
      case Token::kString:
        return "a string";
      case Token::kComma:
        return "','";
      case Token::kOpen:
        return "'{'";
      case Token::kClose:
        return "'}'";
    }
    return "something else";
  }

  void Fail(size_t line, const std::string& message) {
    // The first failure wins. Fail does not unwind, so loops and callers test failed_ themselves.
    if (failed_) return;
    failed_ = true;
    error_.line = line;
    error_.message = message;
  }

  // The "//" lines (and blank lines between them) ahead of the first
  // statement, the code page directive aside.
  void CollectLeadingComment() {
    std::vector<std::string> lines;
    for (size_t at = pos_; at < s_.size();) {
      size_t end = s_.find('\n', at);
      if (end == std::string::npos) end = s_.size();
      std::string line = s_.substr(at, end - at);
      at = end + 1;
      while (!line.empty() && IsBlank(line.back())) line.pop_back();
      size_t start = 0;
      while (start < line.size() && IsBlank(line[start])) ++start;
      line.erase(0, start);
      if (line.compare(0, 2, "//") == 0) {
        // Removes at most one space after the slashes, so deeper indentation inside the comment
        // survives.
        line.erase(0, line.compare(0, 3, "// ") == 0 ? 3 : 2);
        lines.push_back(line);
      } else if (line.empty()) {
        // Blank lines ahead of the first comment line are dropped; trailing ones go after the
        // loop.
        if (!lines.empty()) lines.push_back(line);
      } else if (line[0] != '#') {
        break;
      }
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (size_t i = 0; i < lines.size(); ++i) out_->leadingComment += (i > 0 ? "\n" : "") + lines[i];
  }

  // Every line that is not UTF-8, named once.
  void CheckEncoding() {
    // Counts from the first line of the file, as line_ does, so the keys of badLines_ match the
    // lines of tokens.
    size_t line = 1;
    for (size_t at = 0; at < s_.size();) {
      size_t end = s_.find('\n', at);
      if (end == std::string::npos) end = s_.size();
      const std::string text = s_.substr(at, end - at);
      const size_t bad = InvalidUtf8At(text);
      if (bad != std::string::npos) {
        const size_t column = DisplayWidth(text.substr(0, bad)) + 1;
        RcProblem problem;
        problem.line = line;
        problem.message = "not UTF-8 (byte " + Hex(static_cast<unsigned char>(text[bad]), 2) + " at column " +
                          std::to_string(column) + "); save the file as UTF-8";
        // An index, not a pointer, since a later push_back may move the problems.
        badLines_[line] = out_->problems.size();
        out_->problems.push_back(problem);
      }
      at = end + 1;
      ++line;
    }
  }

  // Skips white space, comments and the code page directive.
  void SkipSpace() {
    // The failed_ test also ends the loop: the backslash branch reports without moving pos_ and
    // would otherwise run forever.
    while (!failed_ && pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        // Blanks do not clear lineStart_, so an indented # can still start a directive; Next
        // clears it at the first token.
        lineStart_ = true;
      } else if (IsBlank(c)) {
        ++pos_;
      } else if (s_.compare(pos_, 2, "//") == 0) {
        size_t end = s_.find('\n', pos_);
        if (end == std::string::npos) end = s_.size();
        size_t last = end;
        while (last > pos_ && IsBlank(s_[last - 1])) --last;
        // Trailing blanks are skipped first, so a backslash followed by spaces is caught too. last
        // stays above pos_, because the slashes are not blank.
        if (s_[last - 1] == '\\') {
          Fail(line_, "a comment ends with a backslash, so the preprocessor makes the next line part of it");
        }
        pos_ = end;
      } else if (s_.compare(pos_, 2, "/*") == 0) {
        const size_t end = s_.find("*/", pos_ + 2);
        if (end == std::string::npos) {
          Fail(line_, "a comment /* is not closed by */");
          return;
        }
        // Newlines inside the comment must be counted, or later messages would name lines that are
        // too low.
        for (size_t i = pos_; i < end; ++i) line_ += s_[i] == '\n' ? 1 : 0;
        pos_ = end + 2;
      } else if (c == '#' && lineStart_) {
        Directive();
      } else if (c == '\\') {
        Fail(line_, "a backslash outside a string (the preprocessor joins a line ending with one to the next)");
      } else {
        return;
      }
    }
  }

  void Directive() {
    size_t end = s_.find('\n', pos_);
    if (end == std::string::npos) end = s_.size();
    std::string text = s_.substr(pos_, end - pos_);
    const size_t comment = text.find("//");
    if (comment != std::string::npos) text.erase(comment);
    std::string compact;
    for (char c : text) {
      if (!IsBlank(c)) compact += c;
    }
    if (compact != "#pragmacode_page(65001)") {
      Fail(line_, "the directive '" + Printable(text) +
                      "' is not read: a pack source is UTF-8 (#pragma code_page(65001)) and uses no other "
                      "directive");
      return;
    }
    pos_ = end;
  }

  Token Next() {
    SkipSpace();
    Token token;
    token.line = line_;
    if (failed_ || pos_ >= s_.size()) return token;
    lineStart_ = false;
    const char c = s_[pos_];
    if (IsWordStart(c)) {
      const size_t start = pos_;
      while (pos_ < s_.size() && IsWordChar(s_[pos_])) ++pos_;
      token.kind = Token::kWord;
      token.text = s_.substr(start, pos_ - start);
      // Catches L"..." and also a keyword that touches a quote, such as BEGIN"...".
      if (pos_ < s_.size() && s_[pos_] == '"') {
        Fail(line_, "a string with the prefix " + token.text +
                        " is read byte by byte by the resource compiler; write \"...\" without it");
      }
      return token;
    }
    if (IsDigit(c)) return Number();
    if (c == '"') return String();
    ++pos_;
    if (c == ',') token.kind = Token::kComma;
    if (c == '{') token.kind = Token::kOpen;
    if (c == '}') token.kind = Token::kClose;
    // kind is still kEnd only when none of the three signs matched; without this failure an odd
    // character would pass for the end of the file.
    if (token.kind == Token::kEnd) {
      const std::string shown = c == '#' ? "'#' that does not start a line" : "the character '" + Printable({c}) + "'";
      Fail(line_, "unexpected " + shown);
    }
    return token;
  }

  Token Number() {
    Token token;
    token.kind = Token::kNumber;
    token.line = line_;
    const size_t start = pos_;
    uint64_t value = 0;
    if (s_.compare(pos_, 2, "0x") == 0 || s_.compare(pos_, 2, "0X") == 0) {
      pos_ += 2;
      const size_t digits = pos_;
      while (pos_ < s_.size() && IsHexDigit(s_[pos_])) {
        // Stops growing once it has passed 32 bits, so a long run of digits cannot wrap around in
        // 64 bits to a small value.
        if (value <= 0xFFFFFFFF) value = value * 16 + static_cast<uint64_t>(HexValue(s_[pos_]));
        ++pos_;
      }
      if (pos_ == digits) Fail(line_, "0x without hexadecimal digits");
    } else {
      while (pos_ < s_.size() && IsDigit(s_[pos_])) {
        if (value <= 0xFFFFFFFF) value = value * 10 + static_cast<uint64_t>(s_[pos_] - '0');
        ++pos_;
      }
      // A single 0 is fine; 010 is refused, since read as octal it would be 8 and not 10.
      if (pos_ - start > 1 && s_[start] == '0') {
        Fail(line_, "the number " + s_.substr(start, pos_ - start) +
                        " starts with 0, which the resource compiler reads as octal; write it without the 0");
      }
    }
    if (pos_ < s_.size() && IsWordChar(s_[pos_])) {
      size_t end = pos_;
      while (end < s_.size() && IsWordChar(s_[end])) ++end;
      Fail(line_, "'" + s_.substr(start, end - start) + "' is not a number");
    }
    // A value that is too large is clamped, so the limits in Entry and ParseLanguage still refuse
    // it.
    token.value = value > 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<uint32_t>(value);
    return token;
  }

  // A string literal: "" is a quote; escapes as the resource compiler reads
  // them in a narrow string. The bytes it makes are then read as UTF-8.
  Token String() {
    Token token;
    token.kind = Token::kString;
    token.line = line_;
    size_t i = pos_ + 1;
    std::string& text = token.text;
    while (!failed_) {
      // Tested ahead of each character, so a string cannot run on to the next line and line_ needs
      // no change here.
      if (i >= s_.size() || s_[i] == '\n' || s_.compare(i, 2, "\r\n") == 0) {
        Fail(line_, "a string is not closed on its line");
        break;
      }
      const char c = s_[i];
      if (c == '"') {
        // Two quotes make one and the scan goes on: "a""b" gives a"b. A single quote mark ends the
        // string.
        if (i + 1 < s_.size() && s_[i + 1] == '"') {
          text += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      const auto u = static_cast<unsigned char>(c);
      if (c != '\\') {
        // Bytes from 0x80 up pass, since they may be parts of UTF-8 characters; a tab passes too.
        if ((u < 0x20 && c != '\t') || u == 0x7F) {
          Fail(line_, "a control character (" + Hex(u, 2) + ") in a string; write it as an escape");
        }
        text += c;
        ++i;
        continue;
      }
      // On success Escape moves i past the escape; on failure i stays, and the loop ends through
      // failed_.
      Escape(&i, &text);
    }
    pos_ = i;
    // Checked on the decoded bytes of this one literal: "\303\251" makes 0xC3 0xA9, one character,
    // while "\303" alone is not UTF-8, even if the next literal would complete it.
    token.utf8 = InvalidUtf8At(text) == std::string::npos;
    return token;
  }

  void Escape(size_t* at, std::string* text) {
    // *at is at the backslash and moves only when the escape was read. Inside Parser this method
    // hides the namespace's Escape, which RcStringLiteral uses.
    size_t i = *at + 1;
    const char e = i < s_.size() ? s_[i] : '\n';
    if (e == 'a') {
      Fail(line_,
           "\\a is read differently by resource compilers (windres makes it a backspace); write \\007 for a "
           "bell, \\b for a backspace");
      return;
    }
    const char* simple = "n\nt\tr\rb\bf\fv\v\\\\";
    for (const char* p = simple; *p != '\0'; p += 2) {
      if (e == p[0]) {
        *text += p[1];
        *at = i + 1;
        return;
      }
    }
    unsigned value = 0;
    if (e >= '0' && e <= '7') {
      size_t digits = 0;
      // Three octal digits can reach \777, which is 511, so the range is tested below.
      for (; digits < 3 && i < s_.size() && s_[i] >= '0' && s_[i] <= '7'; ++digits, ++i)
        value = value * 8 + (s_[i] - '0');
    } else if (e == 'x') {
      ++i;
      size_t digits = 0;
      // At most two digits, unlike the PO reader: \x414 is the byte 0x41 and then the character 4.
      for (; digits < 2 && i < s_.size() && IsHexDigit(s_[i]); ++digits, ++i) value = value * 16 + HexValue(s_[i]);
      if (digits == 0) {
        Fail(line_, "\\x without hexadecimal digits");
        return;
      }
    } else if (e == '"') {
      Fail(line_, "\\\" in a string: the resource compiler reads it only with a warning; write \"\" for a quote");
      return;
    } else if (e == '\n' || e == '\r') {
      Fail(line_, "a backslash ends the line (the preprocessor joins the next line to it)");
      return;
    } else {
      Fail(line_, "the escape \\" + Printable({e}) +
                      " is unknown: the resource compiler keeps it as written, with a warning; write \\\\ for a "
                      "backslash");
      return;
    }
    if (value == 0 || value > 0xFF) {
      Fail(line_, value == 0 ? "\\0 in a string ends the text there: the library reads only what comes before it"
                             : "an octal escape above \\377");
      return;
    }
    *text += static_cast<char>(value);
    *at = i;
  }

  // LANGUAGE primary, sublanguage into *language.
  void ParseLanguage(uint16_t* language, bool* set) {
    const Token primary = Next();
    const Token comma = Next();
    const Token sub = Next();
    if (failed_) return;
    if (primary.kind != Token::kNumber || comma.kind != Token::kComma || sub.kind != Token::kNumber) {
      Fail(primary.line, "LANGUAGE takes two numbers, the primary language and the sublanguage (LANGUAGE 0x0C, 0x01)");
      return;
    }
    // The primary language fills the low 10 bits and the sublanguage the 6 above: 0x0C, 0x01 gives
    // 0x0C | 0x400 = 0x40C. A larger primary value would run into the sublanguage's bits.
    if (primary.value > 0x3FF || sub.value > 0x3F) {
      Fail(primary.line, "LANGUAGE " + Hex(primary.value, 2) + ", " + Hex(sub.value, 2) +
                             ": the primary language is at most 0x3FF and the sublanguage at most 0x3F");
      return;
    }
    *language = static_cast<uint16_t>(primary.value | (sub.value << 10));
    *set = true;
  }

  void ParseStringTable() {
    // Copies, so a LANGUAGE between STRINGTABLE and BEGIN holds for this table only.
    uint16_t language = current_;
    bool languageSet = currentSet_;
    // No token has been taken since STRINGTABLE, so line_ is still its line.
    const size_t tableLine = line_;
    Token token = Next();
    while (!failed_ && IsWord(token, "LANGUAGE")) {
      ParseLanguage(&language, &languageSet);
      token = Next();
    }
    if (failed_) return;
    if (!IsWord(token, "BEGIN") && token.kind != Token::kOpen) {
      Fail(token.line,
           "expected BEGIN after STRINGTABLE, found " + Describe(token) +
               (token.kind == Token::kWord ? " (a pack's string tables take no options but LANGUAGE)" : ""));
      return;
    }
    token = Next();
    while (!failed_ && !IsWord(token, "END") && token.kind != Token::kClose) {
      if (token.kind != Token::kNumber) {
        Fail(token.line, token.kind == Token::kEnd
                             ? "STRINGTABLE of line " + std::to_string(tableLine) + " has no END"
                             : "expected a string identifier (a number) or END, found " + Describe(token));
        return;
      }
      Entry(token, language, languageSet);
      // Entry has to read one token past its strings to see where they end; the loop goes on from
      // that token, so it is not lost.
      token = next_;
    }
  }

  // One entry: identifier, an optional comma, one or more adjacent strings.
  // Leaves the token that follows in next_.
  void Entry(const Token& id, uint16_t language, bool languageSet) {
    if (id.value > 0xFFFF) {
      Fail(id.line, "the identifier " + std::to_string(id.value) + " is above 65535, the largest a string has");
      return;
    }
    Token token = Next();
    if (token.kind == Token::kComma) token = Next();
    if (token.kind != Token::kString) {
      if (!failed_)
        Fail(token.line,
             "expected the string of identifier " + std::to_string(id.value) + ", found " + Describe(token));
      return;
    }
    std::string text;
    bool utf8 = true;
    size_t badLine = 0;
    while (!failed_ && token.kind == Token::kString) {
      // Adjacent strings join with nothing between them: "ab" "cd" is abcd.
      text += token.text;
      if (!token.utf8 && utf8) badLine = token.line;
      utf8 = utf8 && token.utf8;
      token = Next();
    }
    next_ = token;
    if (failed_) return;
    // The first string sets the language and later ones must match it, also in whether a LANGUAGE
    // was given. A table without strings is not compared.
    if (seenStrings_ && (languageSet != stringsLanguageSet_ || language != stringsLanguage_)) {
      Fail(id.line, "a string in a second language (" + LanguageText(languageSet, language) + " after " +
                        LanguageText(stringsLanguageSet_, stringsLanguage_) +
                        "): a pack source holds its strings in one language");
      return;
    }
    seenStrings_ = true;
    stringsLanguage_ = language;
    stringsLanguageSet_ = languageSet;
    out_->hasLanguage = languageSet;
    out_->language = language;
    const unsigned number = id.value;
    const auto previous = out_->lines.find(number);
    // A repeat is a problem but no failure: the line and text are replaced below, so the last
    // definition counts.
    if (previous != out_->lines.end()) {
      RcProblem problem;
      problem.line = id.line;
      problem.hasId = true;
      problem.id = number;
      problem.message = "defined again (first on line " + std::to_string(previous->second) +
                        "); the resource compiler keeps the last one";
      out_->problems.push_back(problem);
    }
    // Set for a string that is not UTF-8 too, so lines can hold identifiers that texts lacks.
    out_->lines[number] = id.line;
    if (utf8) {
      out_->texts[number] = text;
      return;
    }
    // The line's encoding problem names the string; the build would cut or
    // drop its text, so it is left out.
    out_->texts.erase(number);
    const auto bad = badLines_.find(badLine);
    if (bad != badLines_.end()) {
      RcProblem& problem = out_->problems[bad->second];
      // The problem CheckEncoding left for this line gets the identifier, so the same string is
      // not reported a second time.
      if (!problem.hasId || problem.id == number) {
        problem.hasId = true;
        problem.id = number;
        return;
      }
    }
    // The line is UTF-8, its escapes make bytes that are not.
    RcProblem problem;
    problem.line = badLine;
    problem.hasId = true;
    problem.id = number;
    problem.message = "the escapes of the string make bytes that are not UTF-8; write the characters themselves";
    out_->problems.push_back(problem);
  }

  static std::string LanguageText(bool set, uint16_t language) {
    // Undoes the packing of ParseLanguage: 0x40C gives LANGUAGE 0x0C, 0x01.
    return set ? "LANGUAGE " + Hex(language & 0x3FFu, 2) + ", " + Hex(static_cast<unsigned>(language >> 10), 2)
               : "no LANGUAGE";
  }

  const std::string& s_;
  RcSource* out_;
  size_t pos_ = 0;
  size_t line_ = 1;
  bool lineStart_ = true;
  bool failed_ = false;
  RcProblem error_;
  // The token after the last entry's strings; it is current only when Entry has not failed.
  Token next_;
  uint16_t current_ = 0;
  bool currentSet_ = false;
  bool seenStrings_ = false;
  uint16_t stringsLanguage_ = 0;
  bool stringsLanguageSet_ = false;
  std::map<size_t, size_t> badLines_;  // line -> index of its encoding problem
};

}  // namespace

bool ParseRcSource(const std::string& bytes, RcSource* source, RcProblem* error) {
  *source = RcSource();
  // True can still come with problems in *source; false means the parse stopped early and *source
  // is partial.
  Parser parser(bytes, source);
  return parser.Run(error);
}

std::map<unsigned, std::vector<std::string>> TranslatorComments(const std::string& bytes, const RcSource& source) {
  std::vector<std::string> lines;
  // Index n - 1 will hold line n of the file, the count source.lines uses, so source must come
  // from these same bytes.
  for (size_t at = 0; at <= bytes.size();) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    const size_t first = line.find_first_not_of(" \t");
    // Indentation is removed so that the tag can be looked for at the start of the line.
    line = first == std::string::npos ? std::string() : line.substr(first);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  std::map<unsigned, std::vector<std::string>> comments;
  constexpr char kTag[] = "// Translators:";
  for (const auto& [id, number] : source.lines) {
    // The "// Translators:" lines right above the entry's line (counted
    // from 1); the tag is said once, on the first.
    size_t top = number - 1;
    while (top > 0 && lines[top - 1].rfind(kTag, 0) == 0) --top;
    for (size_t i = top; i + 1 < number; ++i) {
      std::string text = lines[i].substr(i == top ? 3 : sizeof kTag);
      while (!text.empty() && text[0] == ' ') text.erase(0, 1);
      comments[id].push_back(text);
    }
  }
  return comments;
}

std::string RcStringLiteral(const std::string& text) { return Escape(text, Style::kRcLiteral); }

}  // namespace lexotool
