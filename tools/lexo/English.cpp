/*
 * Parses the embedded English source once, on first use, and serves its texts and translator
 * comments from function-local statics. Bytes feeds Source and the comments need both, so callers
 * may ask in any order.
 */
#include "English.h"

#include <cstddef>

#include "RcSource.h"

namespace lexotool {

// Made at build time from lang/en/ResourceDLL.rc (EmbedFile.cmake).
extern const unsigned char kEnglishSource[];
extern const size_t kEnglishSource_size;

namespace {

const std::string& Bytes() {
  static const std::string bytes(reinterpret_cast<const char*>(kEnglishSource), kEnglishSource_size);
  return bytes;
}

const RcSource& Source() {
  static const RcSource source = [] {
    // A failed parse gives an empty source, not the entries read before the error, and the error
    // is dropped.
    RcSource parsed;
    RcProblem error;
    return ParseRcSource(Bytes(), &parsed, &error) ? parsed : RcSource();
  }();
  return source;
}

}  // namespace

const std::map<unsigned, std::string>& EnglishTexts() { return Source().texts; }

std::string EnglishText(unsigned id) {
  const auto found = EnglishTexts().find(id);
  return found == EnglishTexts().end() ? std::string() : found->second;
}

const std::map<unsigned, std::vector<std::string>>& EnglishTranslatorComments() {
  static const std::map<unsigned, std::vector<std::string>> comments = TranslatorComments(Bytes(), Source());
  return comments;
}

}  // namespace lexotool
