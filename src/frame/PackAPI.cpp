// The pack interface: what the module's pack session recorded at the load.

#include "core/Guard.h"
#include "frame/Interfaces.h"
#include "frame/Module.h"

namespace _Lexo {
namespace {

using lexo::Guarded;
using lexo::GuardedOrEmpty;

lexo::PackRecord Loaded() { return lexo::frame::TheModule().m_env->LoadedPack(); }

class CPackAPI final : public XLexoPackAPI {
 public:
  bool IsPackLoaded() override {
    return Guarded(false, [] { return Loaded().read; });
  }
  CString GetPackPath() override {
    return GuardedOrEmpty([] { return CString(Loaded().path); });
  }
  CString GetPackLanguage() override {
    return GuardedOrEmpty([] { return CString(Loaded().language); });
  }
};

CPackAPI g_packAPI;

}  // namespace

XLexoPackAPI* ThePackAPI() { return &g_packAPI; }

}  // namespace _Lexo
