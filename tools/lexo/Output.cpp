#include "Output.h"

#include <algorithm>

#include "text/Utf8.h"
#if defined(_WIN32)
#include "text/CodePage.h"
#include "text/WinApi.h"
#endif

namespace lexotool {
namespace {

namespace utf8 = lexo::text::utf8;

// Characters that show as nothing or as a space, which a reader cannot tell
// apart from a space or from each other.
bool IsInvisible(unsigned cp) {
  return (cp >= 0x80 && cp <= 0xA0) || cp == 0xAD || (cp >= 0x2000 && cp <= 0x206F) || cp == 0x3000 || cp == 0xFEFF;
}

}  // namespace

size_t Utf8SequenceLength(const std::string& text, size_t i) { return utf8::Decode(text, i); }

size_t InvalidUtf8At(const std::string& text, size_t from) { return utf8::FindInvalid(text, from); }

std::string ExactText(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const auto u = static_cast<unsigned char>(text[i]);
    uint32_t cp = 0;
    const size_t length = utf8::Decode(text, i, &cp);
    if (length == 0) {
      // Not UTF-8: the byte itself, so that nothing is lost.
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
      ++i;
      continue;
    }
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (cp < 0x20 || cp == 0x7F) {
      out += "\\x";
      out += kHex[cp >> 4];
      out += kHex[cp & 0xF];
    } else if (IsInvisible(cp)) {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
    } else {
      out.append(text, i, length);
    }
    i += length;
  }
  return out + "\"";
}

void UseUtf8Console() {
#if defined(_WIN32)
  SetConsoleOutputCP(CP_UTF8);
#endif
}

std::string Printable(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (u < 0x20 || u == 0x7F) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::string JsonString(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const auto u = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out += "\\ufffd";
      ++i;
      continue;
    }
    if (length > 1) {
      out.append(text, i, length);
    } else if (u == '"') {
      out += "\\\"";
    } else if (u == '\\') {
      out += "\\\\";
    } else if (u == '\n') {
      out += "\\n";
    } else if (u == '\t') {
      out += "\\t";
    } else if (u == '\r') {
      out += "\\r";
    } else if (u < 0x20 || u == 0x7F) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += static_cast<char>(u);
    }
    i += length;
  }
  out += '"';
  return out;
}

size_t DisplayWidth(const std::string& text) { return utf8::Count(text); }

namespace {

// text from one code page to the other, or text itself when it cannot be
// converted (elsewhere than on Windows every text is UTF-8).
std::string Recoded(const std::string& text, bool toUtf8) {
#if defined(_WIN32)
  using lexo::text::CodePage;
  if (text.empty() || lexo::text::AnsiIsUtf8()) return text;
  const std::string out = toUtf8 ? lexo::text::Recode(text, CodePage::kAnsi, CodePage::kUtf8)
                                 : lexo::text::Recode(text, CodePage::kUtf8, CodePage::kAnsi);
  return out.empty() ? text : out;
#else
  (void)toUtf8;
  return text;
#endif
}

}  // namespace

std::string Utf8OfLibraryText(const std::string& text) { return Recoded(text, true); }

std::string LibraryTextOfUtf8(const std::string& utf8) { return Recoded(utf8, false); }

Table::Table(std::vector<Column> columns) : m_columns(std::move(columns)) {}

void Table::Add(const std::vector<std::string>& cells) {
  std::vector<std::string> row;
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
