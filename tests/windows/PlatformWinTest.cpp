// The Windows platform layer on its own: the resource module through the
// system's loaders, the host's folder and string table, and the case rules
// of the ANSI code page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../host/HostLoader.h"
#include "../platform/LocaleCases.h"
#undef ReadString  // the reader's, not the system's macro
#include "core/Compose.h"
#include "core/StringSource.h"
#include "os/Platform.h"
#include "os/ResourceModule.h"
#include "os/WinPath.h"
#include "text/Text.h"

namespace {

using lexo::platform::ModuleOpenError;
using lexo::platform::ResourceModule;

constexpr size_t kMax = 299;
constexpr char kReport[] = "Error: Cannot load ResourceDLL.DLL\n";

TEST(WindowsResourceModule, ReadsStringsInTheAnsiCodePage) {
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_STRINGS_DLL);
  ASSERT_NE(module, nullptr);
  struct Case {
    uint32_t id;
    std::string expected;
  };
  const Case cases[] = {
      {0, "Zero"},      {1, "Hello"},  {2, host::Narrow("Température")}, {3, ""},  // present but empty
      {5, "ab"},                                                                   // ends at the embedded U+0000
      {7, ""},                                                                     // gap inside a block
      {100, ""},                                                                   // block missing
      {0xFFFF, "Last"}, {0x10001, ""},                                             // not read as id 1
      {0xFFFFFFFF, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(module->ReadString(c.id, kMax), c.expected) << c.id;

  // 100 "é", 100 characters outside the code page, 200 "a": cut to 299.
  const std::string cut = module->ReadString(6, kMax);
  EXPECT_EQ(cut.size(), kMax);
  EXPECT_EQ(cut.substr(0, 100), std::string(100, host::Narrow("é")[0]));
}

TEST(WindowsResourceModule, ReportsWhyAPathIsNotOpened) {
  const std::string folder = lexo::platform::HostExecutableFolder();
  struct Case {
    std::string path;
    ModuleOpenError expected;
  };
  const Case cases[] = {
      {folder + "missing.dll", ModuleOpenError::kNotFound},
      {folder + "no folder\\missing.dll", ModuleOpenError::kNotFound},
      {folder + "not_a_module.dll", ModuleOpenError::kNotAModule},
      {folder.substr(0, folder.size() - 1), ModuleOpenError::kNotRegularFile},
  };
  for (const Case& c : cases) {
    ModuleOpenError error = ModuleOpenError::kNone;
    EXPECT_EQ(ResourceModule::Open(c.path, &error), nullptr) << c.path;
    EXPECT_EQ(error, c.expected) << c.path;
    lexo::platform::ResourceError full;
    EXPECT_EQ(ResourceModule::Open(c.path, &full), nullptr) << c.path;
    EXPECT_EQ(lexo::platform::OpenErrorOf(full.reason), c.expected) << c.path;
  }
}

// Under Wine the user's and the system's languages come from the locale
// variables of the environment the program was started in: the row of the
// table shared with the Linux reader's tests that has them.
const lexo_test::LocaleCase* LocaleCaseOfEnvironment() {
  const auto same = [](const char* name, const char* expected) {
    const char* value = std::getenv(name);
    const bool unset = value == nullptr || value[0] == '\0';
    if (expected == nullptr || expected[0] == '\0') return unset;
    return !unset && std::strcmp(value, expected) == 0;
  };
  for (const lexo_test::LocaleCase& c : lexo_test::kLocaleCases) {
    if (same("LANG", c.lang) && same("LC_MESSAGES", c.lc_messages) && same("LC_CTYPE", c.lc_ctype) &&
        same("LC_ALL", c.lc_all)) {
      return &c;
    }
  }
  return nullptr;
}

TEST(WindowsResourceModule, ChoosesLanguagesAsTheLinuxReader) {
  const lexo_test::LocaleCase* c = LocaleCaseOfEnvironment();
  ASSERT_NE(c, nullptr) << "no row of LocaleCases.h has this environment's locale variables";
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_LOCALES_DLL);
  ASSERT_NE(module, nullptr);
  for (size_t block = 0; block < lexo_test::kLocaleBlocks; ++block) {
    EXPECT_EQ(module->ReadString(lexo_test::LocaleBlockId(block), kMax), c->expected[block]) << "block " << block + 1;
  }
  // The portable reader chooses as the system's loader does.
  std::unique_ptr<ResourceModule> portable = ResourceModule::OpenPortable(LEXO_LOCALES_DLL);
  ASSERT_NE(portable, nullptr);
  for (size_t block = 0; block < lexo_test::kLocaleBlocks; ++block) {
    EXPECT_EQ(portable->ReadString(lexo_test::LocaleBlockId(block), kMax), c->expected[block])
        << "portable reader, block " << block + 1;
  }
}

// The portable reader, which lexo.exe reads packs with: the strings of the
// system's loader, in UTF-8 rather than the ANSI code page, and the faults
// the system's loader does not name.
TEST(WindowsResourceModule, PortableReaderReadsAsTheSystemLoader) {
  std::unique_ptr<ResourceModule> system = ResourceModule::Open(LEXO_STRINGS_DLL);
  lexo::platform::ResourceError error;
  std::unique_ptr<ResourceModule> portable = ResourceModule::OpenPortable(LEXO_STRINGS_DLL, &error);
  ASSERT_NE(system, nullptr);
  ASSERT_NE(portable, nullptr) << lexo::platform::Describe(error);
  EXPECT_TRUE(portable->Faults().empty());
  EXPECT_EQ(portable->Languages(), system->Languages());
  EXPECT_EQ(portable->ReadString(2, kMax), "Température");
  EXPECT_EQ(portable->ReadString(4, kMax), "x\xF0\x9F\x98\x80y");  // outside the ANSI code page
  for (uint32_t id : {0u, 1u, 2u, 3u, 5u, 7u, 16u, 100u, 0xFFFFu, 0x10001u}) {
    EXPECT_EQ(host::Narrow(portable->ReadString(id, kMax).c_str()), system->ReadString(id, kMax)) << id;
  }

  std::unique_ptr<ResourceModule> notModule =
      ResourceModule::OpenPortable(lexo::platform::HostExecutableFolder() + "not_a_module.dll", &error);
  EXPECT_EQ(notModule, nullptr);
  EXPECT_EQ(lexo::platform::OpenErrorOf(error.reason), ModuleOpenError::kNotAModule);
}

TEST(WindowsResourceModule, SaysWhetherABlockIsMissing) {
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_STRINGS_DLL);
  ASSERT_NE(module, nullptr);
  struct Case {
    uint32_t id;
    lexo::platform::ResourceReason reason;
  };
  const Case cases[] = {
      {1, lexo::platform::ResourceReason::kNone},
      {3, lexo::platform::ResourceReason::kNone},  // present but empty
      {100, lexo::platform::ResourceReason::kNoSuchBlock},
      {0x10000, lexo::platform::ResourceReason::kIdOutOfRange},
  };
  for (const Case& c : cases) {
    lexo::platform::ResourceError error;
    module->ReadString(c.id, kMax, &error);
    EXPECT_EQ(error.reason, c.reason) << c.id;
    module->ReadStringBlock(c.id, kMax, &error);
    EXPECT_EQ(error.reason, c.reason) << c.id;
  }
}

TEST(WindowsPlatform, HostFolderHoldsTheProgram) {
  const std::string folder = lexo::platform::HostExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  const std::wstring program = lexo::platform::WideFromNarrow(folder + "lexo_windows_platform_tests.exe");
  EXPECT_NE(GetFileAttributesW(program.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Without a module the system's string loader reads the program's own table.
TEST(WindowsStringSource, WithoutModuleReadsTheHostProgramsStrings) {
  EXPECT_EQ(lexo::platform::HostExecutableString(7, kMax), "Host seven");
  EXPECT_EQ(lexo::platform::HostExecutableString(8, kMax), "");
  std::string text;
  const std::string reports = host::CaptureReports([&] {
    lexo::FilePackEnv env;  // no pack next to this program
    env.EndLoad();
    const std::unique_ptr<lexo::StringSource> source = env.OpenSource();
    EXPECT_EQ(source->GetString(7), "Host seven");
    EXPECT_EQ(source->GetString(20003), "");
    text = lexo::ComposeString(env, {8, 7});
  });
  EXPECT_EQ(text, "Host seven");
  EXPECT_EQ(reports, std::string(kReport) + kReport);
}

TEST(WindowsText, CaseRulesOfTheAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "cases written for code page 1252";
  using lexo::text::EqualsNoCase;
  using lexo::text::ToUpper;
  struct Case {
    const char* text;
    const char* upper;
  };
  const Case cases[] = {
      {"VitFond", "VITFOND"},
      {"Temp\xe9rature", "TEMP\xc9RATURE"},  // é
      {"\x9c"
       "uvre \xff",
       "\x8c"
       "UVRE \x9f"},  // œ, ÿ
      {"Stra\xdf"
       "e",
       "STRA\xdf"
       "E"},  // ß has no single upper case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUpper(c.text), c.upper) << c.text;
    EXPECT_TRUE(EqualsNoCase(c.text, c.upper)) << c.text;
  }
  EXPECT_FALSE(EqualsNoCase("Temp\xe9rature", "TEMPERATURE"));
  EXPECT_FALSE(
      EqualsNoCase("Stra\xdf"
                   "e",
                   "STRASSE"));
  EXPECT_FALSE(EqualsNoCase("co-op", "COOP"));  // no linguistic folding
  EXPECT_FALSE(EqualsNoCase("ab", "ab "));
}

}  // namespace
