// The one escaper of the lexo program: a text written in one of the forms its
// outputs need. Each style is a row of data (Escape.cpp); the walk over the
// text is shared.

#ifndef LEXO_TOOLS_ESCAPE_H_
#define LEXO_TOOLS_ESCAPE_H_

#include <cstddef>
#include <string>

namespace lexotool {

enum class Style {
  // One text on one line of a table: control characters escaped (\n, \t,
  // \r, \xNN), everything else as it is; no quotes.
  kPrintable,
  // Exactly and reversibly, in double quotes: \\ and \" for a backslash and
  // a quote; \n, \t, \r and \xNN for the other control characters; \uNNNN
  // for the characters that show as nothing or as a space (U+0080 to U+00A0,
  // soft hyphen, U+2000 to U+206F, U+3000, U+FEFF); \xNN (80 to ff) for a
  // byte that is not part of valid UTF-8.
  kExact,
  // A JSON string literal: ", \ and control characters escaped (\u00NN),
  // valid UTF-8 as it is, a byte that is not part of it as \ufffd.
  kJson,
  // A string literal of a resource script that the pack source reader and
  // the resource compiler both read back: "" for a quote, \\, \n, \t, \r and
  // three octal digits for the other control characters.
  kRcLiteral,
  // A PO string as gettext's tools write it: \" \\ \n \t \r \a \b \f \v and
  // three octal digits for the other control characters.
  kPo,
};

std::string Escape(const std::string& text, Style style);

// The library's UTF-8 rules (text/Utf8.h) in the tool's terms: the length
// of the valid sequence at text[i] (i < text.size()), or 0 when there is
// none there (an overlong form, a surrogate, beyond U+10FFFF, a truncated
// sequence, a stray byte).
size_t Utf8SequenceLength(const std::string& text, size_t i);
// The code point of the valid sequence at text[i] (of length bytes), or the
// byte itself where there is none.
unsigned CodePointAt(const std::string& text, size_t i, size_t length);
// The offset of the first byte at or after from that is not part of valid
// UTF-8, or std::string::npos.
size_t InvalidUtf8At(const std::string& text, size_t from = 0);

// The forms above under the names the subcommands use.
inline std::string Printable(const std::string& text) { return Escape(text, Style::kPrintable); }
inline std::string JsonString(const std::string& text) { return Escape(text, Style::kJson); }
inline std::string ExactText(const std::string& text) { return Escape(text, Style::kExact); }

// Number of characters (code points) of a UTF-8 text, for alignment and
// length limits.
size_t DisplayWidth(const std::string& text);

}  // namespace lexotool

#endif  // LEXO_TOOLS_ESCAPE_H_
