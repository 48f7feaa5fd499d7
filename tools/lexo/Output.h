// Output helpers of the lexo program: aligned plain-text tables and JSON
// string literals. Texts are UTF-8; nothing here writes escape sequences for
// a terminal, so output to a pipe or a file is the same plain text.

#ifndef LEXO_TOOLS_OUTPUT_H_
#define LEXO_TOOLS_OUTPUT_H_

#include <cstdio>
#include <string>
#include <vector>

namespace lexotool {

// Makes a Windows console show the UTF-8 output (nothing elsewhere).
void UseUtf8Console();

// The text with every control character written as an escape (\n, \t,
// \x01...), so that one text stays on one line of a table.
std::string Printable(const std::string& text);

// The text as a JSON string literal, quotes included: ", \ and control
// characters escaped, valid UTF-8 kept as it is, any byte that is not part of
// valid UTF-8 replaced by U+FFFD.
std::string JsonString(const std::string& text);

// The length of the valid UTF-8 sequence at text[i] (i < text.size()), or 0
// when there is none there (an overlong form, a surrogate, beyond U+10FFFF,
// a truncated sequence, a stray byte).
size_t Utf8SequenceLength(const std::string& text, size_t i);
// The offset of the first byte at or after from that is not part of valid
// UTF-8, or std::string::npos.
size_t InvalidUtf8At(const std::string& text, size_t from = 0);

// The text exactly and reversibly, in double quotes: \\ and \" for a
// backslash and a quote; \n, \t, \r and \xNN (two hex digits) for the other
// control characters (00 to 1f, 7f); \uNNNN (four hex digits) for the
// characters that show as nothing or as a space (U+0080 to U+00A0, soft
// hyphen, the spaces, joiners and marks of U+2000 to U+206F, U+3000, U+FEFF);
// \xNN (80 to ff) for a byte that is not part of valid UTF-8; everything else
// as it is. Leading and trailing spaces stay visible inside the quotes.
std::string ExactText(const std::string& text);

// A text of the library's interfaces in UTF-8, and back: on Windows they
// speak the ANSI code page, elsewhere UTF-8. A text that cannot be converted
// stays as it is.
std::string Utf8OfLibraryText(const std::string& text);
std::string LibraryTextOfUtf8(const std::string& utf8);

// Number of characters (code points) of a UTF-8 text, for alignment.
size_t DisplayWidth(const std::string& text);

// Columns separated by two spaces, each as wide as its widest cell; numeric
// columns aligned right. The last column is not padded.
class Table {
 public:
  struct Column {
    std::string title;
    bool alignRight = false;
  };
  explicit Table(std::vector<Column> columns);

  // A row of cells, one per column; cells are made printable.
  void Add(const std::vector<std::string>& cells);
  bool IsEmpty() const { return m_rows.empty(); }
  void Print(std::FILE* out) const;

 private:
  std::vector<Column> m_columns;
  std::vector<std::vector<std::string>> m_rows;
};

}  // namespace lexotool

#endif  // LEXO_TOOLS_OUTPUT_H_
