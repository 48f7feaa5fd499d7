// Helpers of host-level test programs, on top of HostLoader.h: the library
// loaded with its API resolved, loaded once for a whole test program, and the
// program's own folder, where the library looks for ResourceDLL.dll.

#ifndef LEXO_TESTS_HOST_HOST_SUPPORT_H_
#define LEXO_TESTS_HOST_HOST_SUPPORT_H_

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "HostLoader.h"
#include "lexo/Lexo.h"

namespace host {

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

// The library as the test program loaded it before its first test, and the
// error reports shown while it loaded.
inline Loaded g_library;
inline std::string g_loadReport;

// Loads the library once, before the first test of the program that
// registers it with testing::AddGlobalTestEnvironment.
class LoadBeforeAllTests : public testing::Environment {
 public:
  void SetUp() override {
    g_loadReport = CaptureReports([] { g_library = Load(); });
    ASSERT_NE(g_library.api, nullptr) << LastError();
  }
};

inline _Donnees::XLexoDataAPI& Data() { return *g_library.api->GetDataAPI(); }
inline _Unit::XLexoUnitAPI& Units() { return *g_library.api->GetUnitAPI(); }
inline _GeoMag::XLexoGeoMagAPI& North() { return *g_library.api->GetGeoMagAPI(); }
inline _Translate::XTranslateAPI& Registry() { return *g_library.api->GetTranslateAPI(); }
inline _Unit::XLexoUnitConversionAPI& Conversions() { return *g_library.api->GetUnitConversionAPI(); }
inline _SignalK::XLexoSignalKAPI& SignalK() { return *g_library.api->GetSignalKAPI(); }

}  // namespace host

#endif  // LEXO_TESTS_HOST_HOST_SUPPORT_H_
