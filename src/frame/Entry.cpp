// The module entry: the global objects and the library's only export.

#include "frame/Interfaces.h"
#include "frame/Module.h"

#include <new>

#if defined(_WIN32)
#include "text/WinApi.h"
#endif

namespace lexo {
namespace frame {
namespace {

// Whether the library is being unloaded by its host (dlclose, FreeLibrary)
// rather than with the process.
bool g_hostUnloads = false;

#if defined(_WIN32)
}  // namespace
}  // namespace frame
}  // namespace lexo

// Told before the run time destroys the library's objects: a null reserved
// means FreeLibrary, else the process ends.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_DETACH) lexo::frame::g_hostUnloads = reserved == nullptr;
  return TRUE;
}

namespace lexo {
namespace frame {
namespace {
#else
// The library's finalizers run before its objects are destroyed when the
// host unloads it, and only after them when the process exits (the objects
// are destroyed with the exit handlers then, the finalizers later).
__attribute__((destructor)) void NoteHostUnloads() { g_hostUnloads = true; }
#endif

// The module, built when the library is loaded, after the interface objects
// (which are constant data). When the host unloads the library it is
// destroyed, in the order unload follows; when the process exits it is kept,
// so that a call from an exit handler run after the library's own, or from a
// thread still running, finds the tables as they were (the system frees the
// memory with the process).
class ModuleHolder {
 public:
  ModuleHolder() noexcept { new (g_moduleStorage) CLexoModule(); }
  ~ModuleHolder() {
    if (g_hostUnloads) TheModule().~CLexoModule();
  }
  ModuleHolder(const ModuleHolder&) = delete;
  ModuleHolder& operator=(const ModuleHolder&) = delete;
};

}  // namespace

alignas(CLexoModule) unsigned char g_moduleStorage[sizeof(CLexoModule)];

namespace {
ModuleHolder g_module;
}  // namespace

}  // namespace frame
}  // namespace lexo

namespace _Lexo {
namespace {

class CLexoAPI final : public XLexoAPI {
 public:
  _Unit::XLexoUnitAPI* GetUnitAPI() override { return _Unit::TheUnitAPI(); }
  _GeoMag::XLexoGeoMagAPI* GetGeoMagAPI() override { return _GeoMag::TheGeoMagAPI(); }
  _Donnees::XLexoDataAPI* GetDataAPI() override { return _Donnees::TheDataAPI(); }
  _Translate::XTranslateAPI* GetTranslateAPI() override { return _Translate::TheTranslateAPI(); }
  _Unit::XLexoUnitConversionAPI* GetUnitConversionAPI() override { return _Unit::TheUnitConversionAPI(); }
  _SignalK::XLexoSignalKAPI* GetSignalKAPI() override { return _SignalK::TheSignalKAPI(); }
  XLexoPackAPI* GetPackAPI() override { return ThePackAPI(); }
};

CLexoAPI g_rootAPI;

}  // namespace
}  // namespace _Lexo

extern "C" LEXO_EXPORT _Lexo::XLexoAPI* GetLexoAPI() { return &_Lexo::g_rootAPI; }
