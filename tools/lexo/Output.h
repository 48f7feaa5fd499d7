// Output helpers of the lexo program: aligned plain-text tables and JSON
// string literals. Texts come in the system's narrow code page (UTF-8 on
// Linux, the ANSI code page on Windows, as the library's interfaces give
// them) and are written out as UTF-8; nothing here writes escape sequences
// for a terminal, so output to a pipe or a file is the same plain text.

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
