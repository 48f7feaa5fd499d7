/*
 * Collects table rows as printable text and prints them aligned. Printing waits until the rows are
 * in, because a column's width depends on all its cells. Widths count code points, not bytes, so
 * accented letters do not shift the columns.
 */
#include "Output.h"

#include <algorithm>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace lexotool {

void UseUtf8Console() {
#if defined(_WIN32)
  SetConsoleOutputCP(CP_UTF8);
#endif
}

Table::Table(std::vector<Column> columns) : m_columns(std::move(columns)) {}

void Table::Add(const std::vector<std::string>& cells) {
  std::vector<std::string> row;
  // Each stored row gets exactly one cell per column: absent cells become empty and surplus ones
  // are dropped. Print relies on this when it indexes widths.
  for (size_t i = 0; i < m_columns.size(); ++i) row.push_back(i < cells.size() ? Printable(cells[i]) : std::string());
  m_rows.push_back(std::move(row));
}

void Table::Print(std::FILE* out) const {
  std::vector<size_t> widths;
  for (const Column& column : m_columns) widths.push_back(DisplayWidth(column.title));
  for (const auto& row : m_rows) {
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], DisplayWidth(row[i]));
  }
  const auto printRow = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
      // Cannot wrap below zero, as widths holds the maximum: width 5 and cell "42" give three
      // spaces.
      const std::string padding(widths[i] - DisplayWidth(cells[i]), ' ');
      const bool last = i + 1 == cells.size();
      if (i > 0) line += "  ";
      if (m_columns[i].alignRight) {
        line += padding + cells[i];
      } else {
        line += cells[i];
        if (!last) line += padding;
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::fprintf(out, "%s\n", line.c_str());
  };
  std::vector<std::string> titles;
  for (const Column& column : m_columns) titles.push_back(column.title);
  printRow(titles);
  for (const auto& row : m_rows) printRow(row);
}

}  // namespace lexotool
