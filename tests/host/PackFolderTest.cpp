// LEXO_PACK_DIR, as a host sets it before it loads the library: each case
// loads the library, reads a name and the load's error reports, and unloads
// it. The program's own folder holds the test pack.

#include <gtest/gtest.h>

#include <string>

#include "HostLoader.h"
#include "lexo/Lexo.h"

namespace {

#if defined(_WIN32)
void SetPackFolder(const std::wstring* folder) {
  SetEnvironmentVariableW(L"LEXO_PACK_DIR", folder != nullptr ? folder->c_str() : nullptr);
}
std::wstring Wide(const std::string& utf8) {
  std::wstring out(utf8.size(), L'\0');
  out.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0],
                                                     static_cast<int>(out.size()))));
  return out;
}
#else
void SetPackFolder(const std::string* folder) {
  if (folder != nullptr) {
    setenv("LEXO_PACK_DIR", folder->c_str(), 1);
  } else {
    unsetenv("LEXO_PACK_DIR");
  }
}
const std::string& Wide(const std::string& utf8) { return utf8; }
#endif

struct Result {
  std::string longName;  // of data kind 3, in UTF-8
  size_t reports = 0;
  bool packLoaded = false;
  std::string packPath;
};

// Loads the library with LEXO_PACK_DIR set to folder (UTF-8), or unset.
Result LoadWith(const char* folder) {
  Result result;
  const auto wide = Wide(folder != nullptr ? folder : "");
  SetPackFolder(folder != nullptr ? &wide : nullptr);
  host::Library library = nullptr;
  const std::string reports = host::CaptureReports([&] { library = host::Load(LEXO_LIBRARY_PATH); });
  SetPackFolder(nullptr);
  EXPECT_NE(library, nullptr) << host::LastError();
  if (library == nullptr) return result;
  result.reports = host::CountReports(reports);
  _Lexo::XLexoAPI& api = *host::GetAPIFunction(library)();
  result.longName = host::Utf8(api.GetDataAPI()->GetLongName(3, false).GetStdString());
  result.packLoaded = api.GetPackAPI()->IsPackLoaded();
  result.packPath = api.GetPackAPI()->GetPackPath().GetStdString();
  EXPECT_TRUE(host::Unload(library));
  return result;
}

constexpr char kTestPackName[] = "Long 20003";        // tests/fixtures/Fixture.rc
constexpr char kEnglishName[] = "Speed over ground";  // lang/en

TEST(PackFolder, UnsetOrEmptyReadsThePackBesideTheProgram) {
  for (const char* folder : {static_cast<const char*>(nullptr), ""}) {
    const Result result = LoadWith(folder);
    EXPECT_EQ(result.reports, 0u);
    EXPECT_EQ(result.longName, kTestPackName);
  }
}

TEST(PackFolder, SetReadsThePackInThatFolder) {
  const std::string folder = LEXO_ENGLISH_PACK_DIR;
  for (const std::string& spelling : {folder, folder + "/"}) {
    SCOPED_TRACE(spelling);
    const Result result = LoadWith(spelling.c_str());
    EXPECT_EQ(result.reports, 0u);
    EXPECT_EQ(result.longName, kEnglishName);
  }
#if defined(_WIN32)
  // A folder the ANSI code page cannot name: the variable is read wide.
  const Result result = LoadWith(LEXO_NON_ANSI_PACK_DIR);
  EXPECT_EQ(result.reports, 0u);
  EXPECT_EQ(result.longName, kTestPackName);
#endif
}

// A folder without a pack is a missing pack: every opening reports it, and
// the pack beside the program is not read instead.
TEST(PackFolder, FolderWithoutAPackReportsAsAMissingPack) {
#if defined(_WIN32)
  // Each load without a pack shows 287 boxes, slow under Wine: one case.
  const std::string folders[] = {LEXO_EMPTY_DIR};
#else
  const std::string packFile = std::string(LEXO_ENGLISH_PACK_DIR) + "/ResourceDLL.dll";
  const std::string folders[] = {LEXO_EMPTY_DIR, std::string(LEXO_EMPTY_DIR) + "/no such folder", packFile};
#endif
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    const Result result = LoadWith(folder.c_str());
    EXPECT_EQ(result.reports, host::kOpeningsPerLoad);
    EXPECT_EQ(result.longName, "");
    EXPECT_FALSE(result.packLoaded);
  }
}

// A module that opens but gives none of the texts (the English pack cut
// after its headers) reports nothing, and is not a pack read.
TEST(PackFolder, ModuleWithoutTextsIsNoPackRead) {
  const Result result = LoadWith(LEXO_CUT_PACK_DIR);
  EXPECT_EQ(result.reports, 0u);
  EXPECT_EQ(result.longName, "");
  EXPECT_FALSE(result.packLoaded);
  EXPECT_EQ(result.packPath, "");
}

}  // namespace
