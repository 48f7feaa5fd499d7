// Helpers of the Linux-only host-level test programs, on top of HostLoader.h:
// the library loaded with its API resolved, standard error captured, and the
// program's own folder, where the library looks for ResourceDLL.dll.

#ifndef LEXO_TESTS_HOST_HOST_SUPPORT_H_
#define LEXO_TESTS_HOST_HOST_SUPPORT_H_

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "HostLoader.h"
#include "lexo/Lexo.h"

namespace host {

// Standard error written while fn runs (the library's reports on Linux).
template <class F>
std::string CaptureStderr(F fn) {
  return CaptureReports(fn);
}

// The folder of this program, ending with '/'.
inline std::string ProgramFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

// The library loaded with dlopen; null api when loading failed.
struct Loaded {
  void* handle = nullptr;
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
