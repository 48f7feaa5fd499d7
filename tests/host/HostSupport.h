// Helpers of host-level test programs, on top of HostLoader.h:
// the library loaded with its API resolved, standard error captured, and the
// program's own folder, where the library looks for ResourceDLL.dll.

#ifndef LEXO_TESTS_HOST_HOST_SUPPORT_H_
#define LEXO_TESTS_HOST_HOST_SUPPORT_H_

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <cstdio>
#include <string>

#include "HostLoader.h"
#include "lexo/Lexo.h"

namespace host {

// The error reports shown while fn runs (standard error on Linux, answered
// message boxes on Windows).
template <class F>
std::string CaptureStderr(F fn) {
  return CaptureReports(fn);
}

// The folder of this program, ending with its separator.
inline std::string ProgramFolder() {
#if defined(_WIN32)
  char buf[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::string();
  std::string path(buf, n);
  return path.substr(0, path.find_last_of("\\/") + 1);
#else
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
#endif
}

// The library loaded; null api when loading failed.
struct Loaded {
  Library handle = nullptr;
  _Lexo::XLexoAPI* api = nullptr;
};

inline Loaded Load() {
  Loaded loaded;
  loaded.handle = Load(LEXO_LIBRARY_PATH);
  if (loaded.handle == nullptr) return loaded;
  LexoGetAPIFunction get = GetAPIFunction(loaded.handle);
  if (get != nullptr) loaded.api = get();
  return loaded;
}

}  // namespace host

#endif  // LEXO_TESTS_HOST_HOST_SUPPORT_H_
