// Loads and unloads the built library repeatedly, as a host that unloads it
// would: every load starts from fresh tables and every unload tears the
// library down completely (run under LeakSanitizer, nothing may leak).

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "lexo/Lexo.h"

namespace {

TEST(LoadCycle, EveryLoadStartsFreshAndUnloadsCompletely) {
  for (int cycle = 0; cycle < 20; ++cycle) {
    SCOPED_TRACE(cycle);
    void* handle = dlopen(LEXO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto get = reinterpret_cast<LexoGetAPIFunction>(dlsym(handle, "GetLexoAPI"));
    ASSERT_NE(get, nullptr);
    _Donnees::XLexoDataAPI* data = get()->GetDataAPI();
    EXPECT_EQ(data->GetInternalName(3), "VitFond");
    EXPECT_EQ(data->RegisterDataType("Cycle", 25, "Cycle kind", "CK"), -3);  // no state survives
    get()->GetTranslateAPI()->AddTranslation("CycleWord", "Cycle word", "CW");
    ASSERT_EQ(dlclose(handle), 0);
    EXPECT_EQ(dlopen(LEXO_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
  }
}

}  // namespace
