// The library loaded by a host whose ResourceDLL.dll is not a plain pack: a
// directory, a FIFO, a link to a device, an unreadable file, a huge sparse
// file, or a pack truncated while the library holds it open. Built once per
// kind (LEXO_SPECIAL_FILE), each in a folder of its own; the program puts the
// file in place itself before it loads the library. Whatever cannot be read
// gives one error report per opening and empty names; nothing blocks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "HostSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string g_pack = host::ProgramFolder() + "ResourceDLL.dll";

void CopyFixture() { fs::copy_file(LEXO_FIXTURE_PACK, g_pack, fs::copy_options::overwrite_existing); }

struct Kind {
  const char* name;
  void (*make)();
  bool readable;  // whether the library reads the test pack through it
};

constexpr Kind kKinds[] = {
    {"directory", [] { fs::create_directory(g_pack); }, false},
    {"fifo", [] { ASSERT_EQ(mkfifo(g_pack.c_str(), 0600), 0); }, false},
    {"dev_zero", [] { fs::create_symlink("/dev/zero", g_pack); }, false},
    {"dev_urandom", [] { fs::create_symlink("/dev/urandom", g_pack); }, false},
    {"no_read_permission",
     [] {
       CopyFixture();
       fs::permissions(g_pack, fs::perms::none);
     },
     false},
    // The pack followed by gigabytes of hole: read only where it points.
    {"sparse_pack",
     [] {
       CopyFixture();
       ASSERT_EQ(truncate(g_pack.c_str(), off_t{6} << 30), 0);
     },
     true},
    // Gigabytes of nothing: not a module, and never read whole.
    {"sparse_hole",
     [] {
       const int fd = open(g_pack.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
       ASSERT_GE(fd, 0);
       ASSERT_EQ(ftruncate(fd, off_t{5} << 30), 0);
       close(fd);
     },
     false},
    {"truncated_after_load", CopyFixture, true},
};

const Kind& ThisKind() {
  for (const Kind& kind : kKinds) {
    if (std::strcmp(kind.name, LEXO_SPECIAL_FILE) == 0) return kind;
  }
  std::abort();
}

bool RootReadsAnything() { return std::strcmp(ThisKind().name, "no_read_permission") == 0 && geteuid() == 0; }

class PlaceFileThenLoad : public host::LoadBeforeAllTests {
 public:
  void SetUp() override {
    std::error_code ignored;
    fs::remove_all(g_pack, ignored);
    ThisKind().make();
    host::LoadBeforeAllTests::SetUp();
  }
  void TearDown() override {
    if (host::g_library.handle != nullptr) {
      EXPECT_TRUE(host::Unload(host::g_library.handle));
    }
    std::error_code ignored;
    fs::remove_all(g_pack, ignored);
  }
};

const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new PlaceFileThenLoad);

using host::Data;

TEST(SpecialFile, LoadsWithReportsOrPackNames) {
  ASSERT_NE(host::g_library.api, nullptr);
  if (RootReadsAnything()) GTEST_SKIP() << "root reads any file";
  EXPECT_EQ(Data().GetInternalName(3), "VitFond");
  EXPECT_EQ(host::g_library.api->GetUnitAPI()->GetUnitInternalName(7), "DistMetre");
  if (ThisKind().readable) {
    EXPECT_EQ(host::g_loadReport, "");
    EXPECT_EQ(Data().GetLongName(3, false), "Long 20003");
    EXPECT_EQ(host::g_library.api->GetGeoMagAPI()->GetGeoMagLongName(2), "Magnetic north");
  } else {
    EXPECT_EQ(host::CountReports(host::g_loadReport), host::kOpeningsPerLoad);
    EXPECT_EQ(Data().GetLongName(3, false), "");
    EXPECT_EQ(Data().GetEnumShortName(109, 21), "");
    EXPECT_EQ(host::g_library.api->GetGeoMagAPI()->GetGeoMagLongName(2), "");
  }
}

#if LEXO_TRUNCATE_AFTER_LOAD
TEST(SpecialFile, PackTruncatedWhileOpenKeepsLoadedNames) {
  ASSERT_NE(host::g_library.api, nullptr);
  ASSERT_EQ(truncate(g_pack.c_str(), 0), 0);
  EXPECT_EQ(Data().GetLongName(3, false), "Long 20003");
  EXPECT_EQ(Data().GetEnumShortName(109, 21), "WIG cat A");
  // A two-state kind composes its labels from the pack now: an empty file.
  int kind = 0;
  const std::string report =
      host::CaptureReports([&] { kind = Data().RegisterDataType("AfterTruncation", 29, "Flag", "F"); });
  EXPECT_EQ(kind, -3);
  EXPECT_EQ(host::CountReports(report), 4u);
  EXPECT_EQ(Data().GetEnumLongName(kind, 1), "");
  EXPECT_EQ(Data().GetEnumShortName(135, 1), "On");
}
#endif

}  // namespace
