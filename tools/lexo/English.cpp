#include "English.h"

#include <cstddef>

#include "RcSource.h"

namespace lexotool {

// Made at build time from lang/en/ResourceDLL.rc (EmbedFile.cmake).
extern const unsigned char kEnglishSource[];
extern const size_t kEnglishSource_size;

const std::map<unsigned, std::string>& EnglishTexts() {
  static const std::map<unsigned, std::string> texts = [] {
    RcSource source;
    RcProblem error;
    const std::string bytes(reinterpret_cast<const char*>(kEnglishSource), kEnglishSource_size);
    return ParseRcSource(bytes, &source, &error) ? source.texts : std::map<unsigned, std::string>();
  }();
  return texts;
}

}  // namespace lexotool
