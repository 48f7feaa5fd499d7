#include "os/WinApi.h"

#include <climits>
#include <string>
#include <vector>

#include "os/Platform.h"
#include "os/WinPath.h"

namespace lexo {
namespace platform {
namespace {

// The longest path the wide-character services take, with its terminator.
constexpr size_t kMaxWidePath = 32768;

std::wstring Convert(UINT codePage, DWORD flags, const std::string& narrow) {
  if (narrow.empty() || narrow.size() > static_cast<size_t>(INT_MAX)) return std::wstring();
  const int length = static_cast<int>(narrow.size());
  const int n = MultiByteToWideChar(codePage, flags, narrow.data(), length, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, flags, narrow.data(), length, &wide[0], n);
  return wide;
}

}  // namespace

std::string Utf8FromWide(const std::wstring& wide) {
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX)) return std::string();
  const int length = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string narrow(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, &narrow[0], n, nullptr, nullptr);
  return narrow;
}

std::wstring WideFromNarrow(const std::string& narrow) {
  std::wstring wide = Convert(CP_UTF8, MB_ERR_INVALID_CHARS, narrow);
  return wide.empty() ? Convert(CP_ACP, 0, narrow) : wide;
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
