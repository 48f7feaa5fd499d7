// Helpers of the host-level test programs: load the built library as a host
// does (dlopen, then GetLexoAPI), capture the error reports it writes to
// standard error, and find the program's own folder, where the library looks
// for ResourceDLL.dll.

#ifndef LEXO_TESTS_HOST_HOST_SUPPORT_H_
#define LEXO_TESTS_HOST_HOST_SUPPORT_H_

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "lexo/Lexo.h"

namespace host {

// One error report, as the library writes it where no message box exists.
inline constexpr char kReport[] = "Error: Cannot load ResourceDLL.DLL\n";
// Openings of the pack during a load: units, north references, data kinds,
// and two label texts for each of the 140 fixed labels and the two two-state
// labels of kind 135.
inline constexpr size_t kOpeningsPerLoad = 3 + 2 * (140 + 2);

// Runs fn with standard error redirected to a file; returns what was written.
template <class F>
std::string CaptureStderr(F fn) {
  std::fflush(stderr);
  FILE* capture = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  fn();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string text;
  std::rewind(capture);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, capture)) > 0) text.append(buf, n);
  std::fclose(capture);
  return text;
}

// How many reports text holds; npos when it holds anything else.
inline size_t CountReports(const std::string& text) {
  size_t count = 0;
  size_t pos = 0;
  const size_t length = sizeof(kReport) - 1;
  for (; text.compare(pos, length, kReport) == 0; pos += length) ++count;
  return pos == text.size() ? count : std::string::npos;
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
  loaded.handle = dlopen(LEXO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (loaded.handle == nullptr) return loaded;
  auto get = reinterpret_cast<LexoGetAPIFunction>(dlsym(loaded.handle, "GetLexoAPI"));
  if (get != nullptr) loaded.api = get();
  return loaded;
}

}  // namespace host

#endif  // LEXO_TESTS_HOST_HOST_SUPPORT_H_
