// Loads and unloads the built library repeatedly, as a host that unloads it
// would: every load starts from fresh tables and every unload tears the
// library down completely (run under LeakSanitizer, nothing may leak).

#include <gtest/gtest.h>

#include "HostLoader.h"
#include "lexo/Lexo.h"

namespace {

TEST(LoadCycle, EveryLoadStartsFreshAndUnloadsCompletely) {
  for (int cycle = 0; cycle < 20; ++cycle) {
    SCOPED_TRACE(cycle);
    host::Library library = host::Load(LEXO_LIBRARY_PATH);
    ASSERT_NE(library, nullptr) << host::LastError();
    LexoGetAPIFunction get = host::GetAPIFunction(library);
    ASSERT_NE(get, nullptr);
    _Donnees::XLexoDataAPI* data = get()->GetDataAPI();
    EXPECT_EQ(data->GetInternalName(3), "VitFond");
    EXPECT_EQ(data->RegisterDataType("Cycle", 25, "Cycle kind", "CK"), -3);  // no state survives
    get()->GetTranslateAPI()->AddTranslation("CycleWord", "Cycle word", "CW");
    ASSERT_TRUE(host::Unload(library));
    EXPECT_FALSE(host::IsLoaded(LEXO_LIBRARY_PATH)) << "still loaded";
  }
}

}  // namespace
