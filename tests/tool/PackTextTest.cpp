// The lexo program's readers of pack sources and PO files, and its exact
// form of texts: what each accepts, and the line it names for what it
// refuses. That the source reader reads what the resource compiler builds is
// tested on whole files (strings_of_source_* in CMakeLists.txt).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Escape.h"
#include "Languages.h"
#include "Output.h"
#include "PoFile.h"
#include "RcSource.h"

namespace lexotool {
namespace {

// The check is EXPECT_TRUE because gtest's ASSERT macros return without a value and so cannot
// stand in a function that returns one. After a refusal the test therefore goes on with whatever
// the parser left in the source, and the failure shows the line and message.
RcSource Parse(const std::string& text) {
  RcSource source;
  RcProblem error;
  EXPECT_TRUE(ParseRcSource(text, &source, &error)) << error.line << ": " << error.message;
  return source;
}

std::string Table(const std::string& entries) { return "STRINGTABLE\nBEGIN\n" + entries + "END\n"; }

TEST(RcSource, RefusesWhatTheResourceCompilerReadsOtherwiseNamingTheLine) {
  struct Case {
    const char* source;
    size_t line;
    const char* message;  // a part of it
  };
  const Case cases[] = {
      {"#include <windows.h>\n", 1, "directive"},
      {"#pragma code_page(1252)\n", 1, "UTF-8"},
      {"\n#define X 1\n", 2, "directive"},
      {"STRINGTABLE\nBEGIN\n  1 L\"wide\"\nEND\n", 3, "prefix L"},
      {"STRINGTABLE\nBEGIN\n  1 \"a\\\"b\"\nEND\n", 3, "write \"\" for a quote"},
      {"STRINGTABLE\nBEGIN\n  1 \"a\\qb\"\nEND\n", 3, "escape \\q is unknown"},
      {"STRINGTABLE\nBEGIN\n  1 \"a\\0b\"\nEND\n", 3, "\\0"},
      {"STRINGTABLE\nBEGIN\n  1 \"bell\\a\"\nEND\n", 3, "\\a is read differently"},
      {"STRINGTABLE\nBEGIN\n  1 \"a\\\n  b\"\nEND\n", 3, "backslash ends the line"},
      {"STRINGTABLE\nBEGIN\n  1 \"open\nEND\n", 3, "not closed"},
      {"STRINGTABLE\nBEGIN\n  1 \"x\x01y\"\nEND\n", 3, "control character"},
      {"STRINGTABLE\nBEGIN\n  010 \"octal\"\nEND\n", 3, "octal"},
      {"STRINGTABLE\nBEGIN\n  65536 \"x\"\nEND\n", 3, "above 65535"},
      {"STRINGTABLE\nBEGIN\n  12abc \"x\"\nEND\n", 3, "not a number"},
      {"STRINGTABLE\nBEGIN\n  1 \"x\" // note \\\n  2 \"y\"\nEND\n", 3, "comment ends with a backslash"},
      {"STRINGTABLE\nBEGIN\n  1 \"x\" \\\nEND\n", 3, "backslash outside a string"},
      {"/* open\n\n", 1, "not closed"},
      {"STRINGTABLE DISCARDABLE\nBEGIN\nEND\n", 1, "no options but LANGUAGE"},
      {"stringtable\nbegin\nend\n", 1, "expected LANGUAGE or STRINGTABLE"},
      {"1 VERSIONINFO\n", 1, "expected LANGUAGE or STRINGTABLE"},
      {"STRINGTABLE\nBEGIN\n  1 \"x\"\n", 4, "has no END"},
      {"STRINGTABLE\nBEGIN\n  1\nEND\n", 4, "expected the string of identifier 1"},
      {"LANGUAGE 0x0C\n", 1, "two numbers"},
      {"LANGUAGE 0x400, 1\n", 1, "at most 0x3FF"},
      {"LANGUAGE 9, 1\nSTRINGTABLE\nBEGIN\n  1 \"a\"\nEND\nLANGUAGE 12, 1\nSTRINGTABLE\nBEGIN\n  2 \"b\"\nEND\n", 9,
       "second language"},
      {"STRINGTABLE\nBEGIN\n  1 \"a\" ; 2\nEND\n", 3, "unexpected the character ';'"},
  };
  for (const Case& c : cases) {
    RcSource source;
    RcProblem error;
    EXPECT_FALSE(ParseRcSource(c.source, &source, &error)) << c.source;
    EXPECT_EQ(error.line, c.line) << c.source << "\n" << error.message;
    // Only a part of the message is compared, so its wording may change around that part. These
    // checks don't stop the loop, so one failing case leaves the later ones to run.
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.source << "\n" << error.message;
  }
}

TEST(RcSource, ReadsTheRestOfASourceWithLinesThatAreNotUtf8AndIdentifiersDefinedTwice) {
  const RcSource source = Parse(Table("  1 \"GPS se\xF1"
                                      "al\"\n  2 \"ok\"\n  2 \"again\"\n  3 \"\\xe9t\xC3\xA9\"\n") +
                                "// caf\xE9\n");
  ASSERT_EQ(source.problems.size(), 4u);
  EXPECT_EQ(source.problems[0].line, 3u);  // the Latin-1 line, named with its string
  EXPECT_TRUE(source.problems[0].hasId);
  EXPECT_EQ(source.problems[0].id, 1u);
  // The column counts from 1 and includes the indent: two spaces, the 1, a space and the quote
  // make 5, "GPS se" reaches 11, and the byte is the 12th.
  EXPECT_NE(source.problems[0].message.find("byte 0xF1 at column 12"), std::string::npos) << source.problems[0].message;
  EXPECT_EQ(source.problems[1].line, 8u);  // in a comment: no string
  EXPECT_FALSE(source.problems[1].hasId);
  EXPECT_EQ(source.problems[2].id, 2u);  // defined twice: the last is kept
  EXPECT_NE(source.problems[2].message.find("first on line 4"), std::string::npos);
  EXPECT_EQ(source.problems[3].id, 3u);  // escapes that make bytes that are not UTF-8
  // A string that is not valid UTF-8 is reported and left out of the texts, while a repeated
  // identifier is reported and still has a text.
  EXPECT_EQ(source.texts.count(1), 0u);
  EXPECT_EQ(source.texts.at(2), "again");
  EXPECT_EQ(source.texts.count(3), 0u);
}

TEST(RcSource, KeepsTheLanguageAndTheLeadingComment) {
  const RcSource source = Parse(
      "\xEF\xBB\xBF#pragma code_page(65001)\n// Lexo language pack: French.\n//\n//   indented\n\n"
      "LANGUAGE 0x0C, 0x01   // LANG_FRENCH\n// not leading\n" +
      Table("  0x10 \"x\"\n"));
  EXPECT_TRUE(source.hasLanguage);
  // The sublanguage goes above the ten bits of the primary language: 0x0C + (0x01 << 10) = 0x040C.
  EXPECT_EQ(source.language, 0x040C);
  // One space after the slashes is dropped and the rest kept, so three spaces before "indented"
  // become two; a bare // gives an empty line.
  EXPECT_EQ(source.leadingComment, "Lexo language pack: French.\n\n  indented");
  EXPECT_EQ(source.texts.at(16), "x");
  EXPECT_EQ(source.lines.at(16), 10u);
  EXPECT_FALSE(Parse(Table("  1 \"x\"\n")).hasLanguage);
}

TEST(RcSource, TranslatorCommentsAreTheTaggedLinesRightAboveAnEntry) {
  const std::string text = Table(
      "    // Units: long names\n"
      "    // Translators: a depth below the surface,\n"
      "    // Translators: not below the transducer.\n"
      "    1 \"Immersion\"\n"
      "    // Translators: set apart by a blank line\n"
      "\n"
      "    2 \"Two\"\n"
      "    // an ordinary comment\n"
      "    3 \"Three\"\n"
      "    //Translators: without the space\n"
      "    4 \"Four\"\n");
  const RcSource source = Parse(text);
  const auto comments = TranslatorComments(text, source);
  ASSERT_EQ(comments.size(), 1u);
  // The first tagged line keeps its "Translators:" and the next one loses it, so that both read as
  // one sentence. The untagged line above them is left out.
  EXPECT_EQ(comments.at(1),
            (std::vector<std::string>{"Translators: a depth below the surface,", "not below the transducer."}));
}

TEST(Escape, EachStyleWritesTheSameTextItsOwnWay) {
  // Holds a quote, a backslash, a line break, a bell, two more control characters, a stray byte
  // 0xFF, a no-break space and an é. The length counts bytes, so the last two characters take two
  // each.
  const std::string text = std::string("a\"b\\c\nd\a\x01\x7f\xff\xc2\xa0\xc3\xa9", 15);
  struct Case {
    Style style;
    const char* expected;
  };
  // JSON text cannot hold a stray byte, so kJson writes U+FFFD and loses the byte, while kExact
  // shows it as \xff. kRcLiteral doubles quotes and writes the bell as \007, since the source
  // reader refuses both \" and \a. kPrintable leaves quotes and backslashes alone, so its output
  // can't be read back without doubt.
  const Case cases[] = {
      {Style::kPrintable, "a\"b\\c\\nd\\x07\\x01\\x7f\xff\xc2\xa0\xc3\xa9"},
      {Style::kExact, "\"a\\\"b\\\\c\\nd\\x07\\x01\\x7f\\xff\\u00a0\xc3\xa9\""},
      {Style::kJson, "\"a\\\"b\\\\c\\nd\\u0007\\u0001\\u007f\\ufffd\xc2\xa0\xc3\xa9\""},
      {Style::kRcLiteral, "\"a\"\"b\\\\c\\nd\\007\\001\\177\xff\xc2\xa0\xc3\xa9\""},
      {Style::kPo, "\"a\\\"b\\\\c\\nd\\a\\001\\177\xff\xc2\xa0\xc3\xa9\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Escape(text, c.style), c.expected) << static_cast<int>(c.style);
}

TEST(RcSource, StringLiteralsReadBackAsTheirText) {
  // The control character before a digit tests the octal form: three digits are always needed, as
  // \0017 reads back as 0x01 and a 7, where \17 would be one character.
  const std::string texts[] = {"plain",
                               "a \"quote\"",
                               "back\\slash \\n",
                               "line\nbreak\ttab\rreturn",
                               "\x01"
                               "7 digit after a control",
                               "\x7F",
                               "Température 😀",
                               "  spaces  ",
                               ""};
  for (const std::string& text : texts) {
    const RcSource source = Parse(Table("  1 " + RcStringLiteral(text) + "\n"));
    // An empty string must be kept as an entry too, since at() throws when the identifier is
    // missing.
    EXPECT_EQ(source.texts.at(1), text) << RcStringLiteral(text);
  }
}

TEST(ExactText, ShowsEveryCharacterThatReadsAlikeOrAsNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\\nb", "\"a\\\\nb\""},  // a backslash and an n, not a line break
      {"a\nb", "\"a\\nb\""},
      {"  two spaces  ", "\"  two spaces  \""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"tab\there\x01\x7F", "\"tab\\there\\x01\\x7f\""},
      {"no\xC2\xA0"
       "break, soft\xC2\xAD"
       "hyphen, zero\xE2\x80\x8Bwidth",
       "\"no\\u00a0break, soft\\u00adhyphen, zero\\u200bwidth\""},
      {"Température Ωλβ 😀", "\"Température Ωλβ 😀\""},
      {"Latin-1 \xE9", "\"Latin-1 \\xe9\""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ExactText(text), shown);
}

TEST(Languages, PoLanguageCodesAndPackLanguagesBothWays) {
  const std::pair<const char*, uint16_t> cases[] = {{"en", 0x0409},    {"fr", 0x040C},    {"fr_CA", 0x0C0C},
                                                    {"es", 0x0C0A},    {"de_AT", 0x0C07}, {"nb", 0x0414},
                                                    {"pt_BR", 0x0416}, {"zh_TW", 0x0404}};
  for (const auto& [code, langid] : cases) {
    uint16_t found = 0;
    EXPECT_TRUE(LanguageIdOfCode(code, &found)) << code;
    EXPECT_EQ(found, langid) << code;
    EXPECT_EQ(CodeOfLanguageId(langid), code);
  }
  uint16_t found = 0;
  // These spellings are read but not written: 0x0414 gives back "nb" in the table above, and
  // 0x0416 gives "pt_BR".
  EXPECT_TRUE(LanguageIdOfCode("no", &found) && found == 0x0414);
  EXPECT_TRUE(LanguageIdOfCode("pt-BR", &found) && found == 0x0416);
  EXPECT_TRUE(LanguageIdOfCode("fr_XX.UTF-8", &found) && found == 0x040C);  // a territory the table lacks
  EXPECT_FALSE(LanguageIdOfCode("tlh", &found));
  EXPECT_FALSE(LanguageIdOfCode("", &found));
  EXPECT_EQ(CodeOfLanguageId(0x040A), "es");  // Spanish of the traditional sort: the language
  EXPECT_EQ(CodeOfLanguageId(0x0000), "");
  // The reverse split: the low ten bits of 0x0C0A are 0x0A, and 0x0C0A >> 10 is 3.
  EXPECT_EQ(LanguageStatement(0x0C0A), "LANGUAGE 0x0A, 0x03");
}

TEST(PoFile, ReadsEntriesAsGettextsToolsWriteThem) {
  const std::string po =
      "# translator\n#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n\"Language: fr\\n\"\n\n"
      "#. extracted\n#: ref\n#, fuzzy, qt-format\n#| msgid \"old\"\nmsgctxt \"531\"\nmsgid \"\"\n\"cat. \"\n\"%1\"\n"
      "msgstr \"cat\\\\ \\\"%1\\\"\\t\\101\\x42\"\r\n\r\n"
      "#~ msgctxt \"1\"\n#~ msgid \"gone\"\n#~ msgstr \"parti\"\n"
      "msgctxt \"2\"\nmsgid \"two\"\nmsgstr \"deux\"\n";
  std::vector<PoEntry> entries;
  size_t line = 0;
  std::string message;
  ASSERT_TRUE(ParsePo(po, &entries, &line, &message)) << line << ": " << message;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].comments, std::vector<std::string>{"translator"});
  EXPECT_EQ(entries[0].str, "Language: fr\n");
  EXPECT_EQ(entries[1].line, 11u);
  EXPECT_EQ(entries[1].context, "531");
  EXPECT_EQ(entries[1].id, "cat. %1");
  // The octal \101 is A and the hexadecimal \x42 is B; the carriage return that ends this line
  // stays out of the text.
  EXPECT_EQ(entries[1].str, "cat\\ \"%1\"\tAB");
  EXPECT_EQ(entries[1].flags, (std::set<std::string>{"fuzzy", "qt-format"}));
  EXPECT_EQ(entries[2].context, "2");  // the obsolete entry between is left out
  EXPECT_EQ(entries[2].str, "deux");
  EXPECT_TRUE(entries[2].comments.empty());
}

TEST(PoFile, RefusesWhatIsNotAPoFileNamingTheLine) {
  const std::pair<const char*, size_t> cases[] = {
      {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n", 1},    // msgid without msgstr
      {"msgid \"a\"\nmsgtxt \"b\"\n", 2},                   // unknown keyword
      {"msgid \"a\"\nmsgstr \"b\\q\"\n", 2},                // invalid escape
      {"msgid \"a\"\nmsgstr \"open\n", 2},                  // string not closed
      {"msgid \"a\"\n# comment\nmsgstr \"b\"\n", 2},        // comment inside an entry
      {"msgstr \"b\"\n", 1},                                // msgstr without msgid
      {"msgid \"a\"\nmsgstr \"\xE9t\xE9\"\n", 2},           // not UTF-8
      {"\"loose\"\n", 1},                                   // a string continuing nothing
      {"msgctxt \"1\"\n\nmsgid \"a\"\nmsgstr \"b\"\n", 1},  // msgctxt without msgid
      {"msgid \"a\"\nmsgstr \"b\\0c\"\n", 2},               // a NUL, which would end the text
      {"\nmsgid \"a\"\nmsgstr \"\\351t\\351\"\n", 2},       // escapes that are not UTF-8
  };
  for (const auto& [po, expected] : cases) {
    std::vector<PoEntry> entries;
    size_t line = 0;
    std::string message;
    EXPECT_FALSE(ParsePo(po, &entries, &line, &message)) << po;
    EXPECT_EQ(line, expected) << po << message;
  }
}

}  // namespace
}  // namespace lexotool
