// Output helpers of the lexo program: aligned plain-text tables. Texts are
// UTF-8; nothing here writes escape sequences for a terminal, so output to a
// pipe or a file is the same plain text.

#ifndef LEXO_TOOLS_OUTPUT_H_
#define LEXO_TOOLS_OUTPUT_H_

#include <cstdio>
#include <string>
#include <vector>

#include "Escape.h"

namespace lexotool {

// Makes a Windows console show the UTF-8 output (nothing elsewhere).
void UseUtf8Console();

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
