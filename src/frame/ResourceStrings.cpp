#include "frame/ResourceStrings.h"

#include "platform/Platform.h"
#include "platform/ResourceModule.h"
#include "platform/Text.h"

namespace lexo {
namespace {

std::unique_ptr<platform::ResourceModule> OpenOrReport(const std::string& path) {
  std::unique_ptr<platform::ResourceModule> module = platform::ResourceModule::Open(path);
  if (module == nullptr) platform::ShowErrorBox(kResourceErrorText, kResourceErrorCaption);
  return module;
}

// Replaces every occurrence of token in text by piece; false if there is none.
bool ReplaceAll(std::string& text, const char* token, const std::string& piece) {
  size_t pos = text.find(token);
  if (pos == std::string::npos) return false;
  const size_t tokenLength = std::char_traits<char>::length(token);
  while (pos != std::string::npos) {
    text.replace(pos, tokenLength, piece);
    pos = text.find(token, pos + piece.size());
  }
  return true;
}

}  // namespace

CResourceStrings::CResourceStrings()
    : m_hModule(OpenOrReport(platform::HostExecutableFolder() + kResourceModuleName)) {}

CResourceStrings::CResourceStrings(const std::string& path) : m_hModule(OpenOrReport(path)) {}

CResourceStrings::~CResourceStrings() = default;

std::string CResourceStrings::GetString(unsigned id) const {
  // Without a module the system's string loader reads the host executable's
  // own string table.
  if (m_hModule == nullptr) return platform::HostExecutableString(id, kMaxStringChars);
  return m_hModule->LoadString(id, kMaxStringChars);
}

std::string ComposeString(const unsigned* ids, size_t count) {
  CResourceStrings source;
  return ComposeString(source, ids, count);
}

std::string ComposeString(const CResourceStrings& source, const unsigned* ids, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    std::string piece = source.GetString(ids[i]);
    text::TrimRight(text);
    text::TrimLeft(piece);
    if (ReplaceAll(text, "%1", piece) || ReplaceAll(text, "%2", piece)) continue;
    if (text.empty()) {
      text = std::move(piece);
    } else {
      text += ' ';
      text += piece;
    }
  }
  return text;
}

std::string ComposeString(std::initializer_list<unsigned> ids) { return ComposeString(ids.begin(), ids.size()); }

}  // namespace lexo
