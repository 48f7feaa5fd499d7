#include "Escape.h"

#include <cstdint>

#include "text/Utf8.h"

namespace lexotool {
namespace {

namespace utf8 = lexo::text::utf8;

// How a control character without a letter escape is written.
enum class Control { kHex, kUnicode, kOctal };
// How a byte that is not part of valid UTF-8 is written.
enum class Invalid { kAsIs, kHex, kReplacement };

struct StyleRow {
  Style style;
  const char* quote;        // around the text: "\"" or ""
  const char* quoteEscape;  // a double quote inside it; nullptr: as it is
  bool escapeBackslash;     // a backslash as \\ .
  const char* letters;      // the control characters written \<letter>, of "ntrabfv"
  Control control;          // the other control characters (00 to 1f, 7f)
  Invalid invalid;          // bytes that are not UTF-8
  bool invisibles;          // \uNNNN for characters that show as nothing or a space
};

constexpr StyleRow kStyles[] = {
    {Style::kPrintable, "", nullptr, false, "ntr", Control::kHex, Invalid::kAsIs, false},
    {Style::kExact, "\"", "\\\"", true, "ntr", Control::kHex, Invalid::kHex, true},
    {Style::kJson, "\"", "\\\"", true, "ntr", Control::kUnicode, Invalid::kReplacement, false},
    {Style::kRcLiteral, "\"", "\"\"", true, "ntr", Control::kOctal, Invalid::kAsIs, false},
    {Style::kPo, "\"", "\\\"", true, "ntrabfv", Control::kOctal, Invalid::kAsIs, false},
};

const StyleRow& RowOf(Style style) {
  for (const StyleRow& row : kStyles) {
    if (row.style == style) return row;
  }
  return kStyles[0];
}

// The letter of a control character's escape (\n: 'n'), or 0.
char LetterOf(unsigned char c) {
  switch (c) {
    case '\n':
      return 'n';
    case '\t':
      return 't';
    case '\r':
      return 'r';
    case '\a':
      return 'a';
    case '\b':
      return 'b';
    case '\f':
      return 'f';
    case '\v':
      return 'v';
    default:
      return 0;
  }
}

constexpr char kHex[] = "0123456789abcdef";

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  out += prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

void AppendControl(std::string& out, const StyleRow& row, unsigned char c) {
  const char letter = LetterOf(c);
  if (letter != 0 && std::string(row.letters).find(letter) != std::string::npos) {
    out += '\\';
    out += letter;
    return;
  }
  switch (row.control) {
    case Control::kHex:
      AppendHex(out, "\\x", c, 2);
      break;
    case Control::kUnicode:
      AppendHex(out, "\\u", c, 4);
      break;
    case Control::kOctal:
      // Three digits, so that a digit after it is not read into it.
      out += '\\';
      out += static_cast<char>('0' + (c >> 6));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
      break;
  }
}

// Characters that show as nothing or as a space, which a reader cannot tell
// apart from a space or from each other.
bool IsInvisible(unsigned cp) {
  return (cp >= 0x80 && cp <= 0xA0) || cp == 0xAD || (cp >= 0x2000 && cp <= 0x206F) || cp == 0x3000 || cp == 0xFEFF;
}

}  // namespace

size_t Utf8SequenceLength(const std::string& text, size_t i) { return utf8::Decode(text, i); }

unsigned CodePointAt(const std::string& text, size_t i, size_t) {
  uint32_t cp = static_cast<unsigned char>(text[i]);
  utf8::Decode(text, i, &cp);
  return cp;
}

size_t InvalidUtf8At(const std::string& text, size_t from) { return utf8::FindInvalid(text, from); }

size_t DisplayWidth(const std::string& text) { return utf8::Count(text); }

std::string Escape(const std::string& text, Style style) {
  const StyleRow& row = RowOf(style);
  std::string out = row.quote;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      if (row.invalid == Invalid::kHex) {
        AppendHex(out, "\\x", c, 2);
      } else if (row.invalid == Invalid::kReplacement) {
        out += "\\ufffd";
      } else {
        out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    if (length > 1) {
      const unsigned cp = CodePointAt(text, i, length);
      if (row.invisibles && IsInvisible(cp)) {
        AppendHex(out, "\\u", cp, 4);
      } else {
        out.append(text, i, length);
      }
    } else if (c == '"' && row.quoteEscape != nullptr) {
      out += row.quoteEscape;
    } else if (c == '\\' && row.escapeBackslash) {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      AppendControl(out, row, c);
    } else {
      out += static_cast<char>(c);
    }
    i += length;
  }
  return out + row.quote;
}

}  // namespace lexotool
