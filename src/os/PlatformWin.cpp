#include "text/WinApi.h"

#include <climits>
#include <string>
#include <vector>

#include "os/Platform.h"
#include "os/WinPath.h"
#include "text/CodePage.h"

namespace lexo {
namespace platform {
namespace {

// The longest path the wide-character services take, with its terminator.
constexpr size_t kMaxWidePath = 32768;

}  // namespace

std::string Utf8FromWide(const std::wstring& wide) { return text::FromWide(wide, text::CodePage::kUtf8); }

std::wstring WideFromNarrow(const std::string& narrow) {
  std::wstring wide = text::ToWide(narrow, text::CodePage::kUtf8);
  return wide.empty() ? text::ToWide(narrow, text::CodePage::kAnsi) : wide;
}

std::string HostExecutableFolder() {
  // GetModuleFileNameW fills the whole buffer when it truncates; grow until
  // the path fits.
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return std::string();
    if (n < buf.size()) {
      const std::wstring path(buf.data(), n);
      const size_t slash = path.rfind(L'\\');
      return slash == std::wstring::npos ? std::string() : Utf8FromWide(path.substr(0, slash + 1));
    }
    if (buf.size() >= kMaxWidePath) return std::string();
    buf.resize(buf.size() * 2);
  }
}

std::string PackFolder() {
  // The process's own environment block, which every run time of the process
  // writes through, rather than one run time's copy of it.
  const std::wstring name = WideFromNarrow(kPackFolderVariable);
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetEnvironmentVariableW(name.c_str(), buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return HostExecutableFolder();  // unset or empty
    if (n < buf.size()) {
      std::string path = Utf8FromWide(std::wstring(buf.data(), n));
      if (path.empty()) return HostExecutableFolder();
      if (path.back() != '\\' && path.back() != '/') path += '\\';
      return path;
    }
    if (buf.size() >= kMaxWidePath) return HostExecutableFolder();
    buf.resize(n);  // n counts the terminator when the buffer is too small
  }
}

std::string HostExecutableString(unsigned id, size_t max_chars) {
  // A null module handle names the executable of the process.
  std::vector<char> buf(max_chars + 1, '\0');
  const int n = LoadStringA(nullptr, id, buf.data(), static_cast<int>(buf.size()));
  return n > 0 ? std::string(buf.data()) : std::string();
}

LanguagePreference UserLanguages() {
  LanguagePreference languages;
  languages.user = GetUserDefaultUILanguage();
  languages.system = GetSystemDefaultLangID();
  return languages;
}

void ShowErrorBox(const char* text, const char* caption) { MessageBoxA(nullptr, text, caption, MB_ICONERROR); }

}  // namespace platform
}  // namespace lexo
