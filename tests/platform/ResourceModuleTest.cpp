/*
 * Checks the reader of Windows string-table resources against fixture DLLs, patched or shortened
 * copies of them, and modules built from scratch. Image finds the file offsets of headers,
 * resource tree and strings and overwrites them; WritePatched saves the result in the test's own
 * folder, and OpenValid or ResourceModule::Open reads it back. ExpectBlocksMatchStrings holds the
 * different ways of reading to the same answers, while WhyRead and FirstFault compare the reasons
 * given. A file with broken headers has to be refused, but one with a broken resource tree opens
 * and gives the strings still within reach. ScopedLocale sets the locale variables before a module
 * is opened without explicit languages.
 */
#include "os/ResourceModule.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LocaleCases.h"
#include "pe/ByteSource.h"
#include "pe/PeStringTable.h"
#include "pe/ResourceLanguage.h"
#include "pe/ResourceStringBlock.h"
#include "pe/ResourceTree.h"

namespace lexo {
namespace platform {

// Google Test finds this overload by argument-dependent lookup, so it has to stand in the
// namespace of ModuleOpenError and not in the unnamed one below. A value outside the enumerators
// falls through to the last line and prints as a number.
void PrintTo(ModuleOpenError error, std::ostream* os) {
  switch (error) {
    case ModuleOpenError::kNone:
      *os << "kNone";
      return;
    case ModuleOpenError::kNotFound:
      *os << "kNotFound";
      return;
    case ModuleOpenError::kNotRegularFile:
      *os << "kNotRegularFile";
      return;
    case ModuleOpenError::kUnreadable:
      *os << "kUnreadable";
      return;
    case ModuleOpenError::kNotAModule:
      *os << "kNotAModule";
      return;
  }
  *os << "ModuleOpenError(" << static_cast<int>(error) << ")";
}

// Lets a failed comparison show the reason in words, where the default would be a bare number or
// bytes.
void PrintTo(ResourceReason reason, std::ostream* os) { *os << Describe(reason); }

namespace {

using Bytes = std::vector<unsigned char>;

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
const char kEmoji[] = "\xF0\x9F\x98\x80";    // U+1F600, a surrogate pair

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// The 400-character string 6 of strings.rc: 100 two-byte characters, 100
// surrogate pairs, 200 ASCII letters.
std::string Long(size_t accents, size_t emoji, size_t letters) {
  // The counts are characters, so an expected cut can be written directly: Long(100, 1, 0) is the
  // first 101 characters, 204 bytes of UTF-8 read from 102 units of UTF-16.
  return Repeat("\xC3\xA9", accents) + Repeat(kEmoji, emoji) + std::string(letters, 'a');
}

// A path that cannot be read gives an empty vector, and the first read through Image then throws.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fixture module's bytes, with the offsets of the parts the tests patch.
// It follows the well-formed tree the toolchain writes; no validation.
struct Image {
  // Patches may also resize this. The offsets below are worked out anew on each call, so one taken
  // before a patch may differ from the same one taken after it.
  Bytes b;

  explicit Image(const std::string& path) : b(ReadFile(path)) {}

  // Little-endian whatever the host: bytes 0x0B 0x02 read as 0x20B. at() throws past the end, so a
  // patch aimed outside the file fails its test.
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(b.at(at) | (b.at(at + 1) << 8)); }
  uint32_t U32(size_t at) const { return static_cast<uint32_t>(U16(at)) | (static_cast<uint32_t>(U16(at + 2)) << 16); }
  void Set16(size_t at, uint16_t v) {
    b.at(at) = static_cast<unsigned char>(v);
    b.at(at + 1) = static_cast<unsigned char>(v >> 8);
  }
  void Set32(size_t at, uint32_t v) {
    Set16(at, static_cast<uint16_t>(v));
    Set16(at + 2, static_cast<uint16_t>(v >> 16));
  }

  size_t Pe() const { return U32(0x3C); }
  size_t Coff() const { return Pe() + 4; }
  // The signature takes 4 bytes and the COFF header 20, so the optional header starts 24 bytes on.
  size_t Optional() const { return Pe() + 24; }
  // Magic 0x20B is PE32+, whose fields before the directories take 112 bytes; those of PE32 take
  // 96.
  size_t Directories() const { return Optional() + (U16(Optional()) == 0x20B ? 112 : 96); }
  // Resources are the third data directory, and each directory is 8 bytes: an RVA and a size.
  size_t ResourceDirectory() const { return Directories() + 2 * 8; }
  // The size of the optional header, at COFF offset 16, gives the start of the section table. The
  // number of sections, at offset 2, gives its end, at 40 bytes each.
  size_t SectionTable() const { return Optional() + U16(Coff() + 16); }
  size_t HeadersEnd() const { return SectionTable() + 40 * U16(Coff() + 2); }
  // Returns the file offset of the section's header. The tests patch its fields at +8 (virtual
  // size), +16 (raw size) and +20 (raw offset), and read the virtual address at +12.
  size_t Section(const char* name) const {
    for (size_t s = SectionTable(); s < HeadersEnd(); s += 40) {
      // A name of 8 bytes has no terminator, hence the bounded compare.
      if (std::strncmp(reinterpret_cast<const char*>(&b[s]), name, 8) == 0) {
        return s;
      }
    }
    ADD_FAILURE() << "no section " << name;
    return 0;
  }
  // Finds the section whose raw bytes hold the RVA: with address 0x1000 and raw offset 0x200, RVA
  // 0x1010 is at 0x210. The sum is made in 32 bits and may wrap, which the case of a wrapping
  // section offset relies on. A miss records a failure and gives 0, because ASSERT cannot be used
  // in a function that returns a value.
  size_t RvaToOffset(uint32_t rva) const {
    for (size_t s = SectionTable(); s < HeadersEnd(); s += 40) {
      uint32_t va = U32(s + 12);
      if (rva >= va && rva - va < U32(s + 16)) return U32(s + 20) + rva - va;
    }
    ADD_FAILURE() << "RVA " << rva << " not in a section";
    return 0;
  }

  // Resource tree, as file offsets.
  size_t Root() const { return RvaToOffset(U32(ResourceDirectory())); }
  // A resource directory has a 16-byte header, with the counts of named and numbered entries at
  // +12 and +14, then 8 bytes for each entry. The result is the offset of the entry itself; Target
  // follows it to what it points to.
  size_t Entry(size_t dir, uint32_t id) const {
    size_t count = U16(dir + 12) + U16(dir + 14);
    for (size_t i = 0; i < count; ++i) {
      if (U32(dir + 16 + 8 * i) == id) return dir + 16 + 8 * i;
    }
    ADD_FAILURE() << "no entry " << id;
    return 0;
  }
  // The second word of an entry counts from the root of the tree, and its top bit marks a
  // subdirectory, so that bit is masked off first.
  size_t Target(size_t entry) const { return Root() + (U32(entry + 4) & 0x7FFFFFFF); }
  // 6 is the resource type of string tables.
  size_t TypeEntry() const { return Entry(Root(), 6); }
  size_t BlockEntry(uint32_t block) const { return Entry(Target(TypeEntry()), block); }
  size_t LanguageDir(uint32_t block) const { return Target(BlockEntry(block)); }
  size_t LanguageEntry(uint32_t block, size_t index) const { return LanguageDir(block) + 16 + 8 * index; }
  // Takes the first language listed for the block, whichever that is.
  size_t DataEntry(uint32_t block) const { return Target(LanguageEntry(block, 0)); }
  // A data entry holds an RVA and not an offset from the tree's root, so it has to go through the
  // section table.
  size_t BlockData(uint32_t block) const { return RvaToOffset(U32(DataEntry(block))); }
  // The length prefix of string `id`.
  size_t StringAt(uint32_t id) const {
    // Strings lie end to end, each a 16-bit count of units and then the units, so reaching one
    // means stepping over those before it. Id 2 is in block 2 / 16 + 1 = 1, past "Zero" (2 + 8
    // bytes) and "Hello" (2 + 10), so 22 bytes in.
    size_t at = BlockData(id / 16 + 1);
    for (uint32_t i = 0; i < id % 16; ++i) at += 2 + 2 * U16(at);
    return at;
  }
  // index counts UTF-16 units, so each half of a surrogate pair has an index of its own.
  size_t UnitAt(uint32_t id, size_t index) const { return StringAt(id) + 2 + 2 * index; }
};

// Rewrites a PE32+ image as the PE32 image a 32-bit link would give: the
// optional header loses 16 bytes (BaseOfData appears, ImageBase and the
// stack/heap sizes shrink to 32 bits) and the section table moves up.
Bytes ToPe32(const Image& in) {
  // Fields are read from in and written to out, so no write can spoil a later read.
  Image out = in;
  size_t opt = in.Optional();
  out.Set16(in.Coff(), 0x14C);             // i386
  // 224 bytes, where the PE32+ header has 240.
  out.Set16(in.Coff() + 16, 96 + 16 * 8);  // SizeOfOptionalHeader
  out.Set16(opt, 0x10B);
  out.Set32(opt + 24, 0);           // BaseOfData
  out.Set32(opt + 28, 0x10000000);  // ImageBase
  for (size_t i = 0; i < 4; ++i) {  // stack/heap sizes
    out.Set32(opt + 72 + 4 * i, in.U32(opt + 72 + 8 * i));
  }
  out.Set32(opt + 88, in.U32(opt + 104));  // LoaderFlags
  out.Set32(opt + 92, in.U32(opt + 108));  // NumberOfRvaAndSizes
  // The data directories and the section table move together, up by 112 - 96 = 16 bytes, and the
  // 16 bytes left behind are cleared. Sections keep their file offsets, since nothing after the
  // headers moves.
  size_t moved_from = opt + 112;
  size_t moved_to = opt + 96;
  size_t moved = in.HeadersEnd() - moved_from;
  std::memmove(&out.b[moved_to], &in.b[moved_from], moved);
  std::memset(&out.b[moved_to + moved], 0, moved_from - moved_to);
  return out.b;
}

// max_chars counts characters, not units or bytes.
struct StringCase {
  uint32_t id;
  size_t max_chars;
  std::string expected;
};

void ExpectStrings(const ResourceModule& module, const std::vector<StringCase>& cases) {
  for (const StringCase& c : cases) {
    EXPECT_EQ(module.ReadString(c.id, c.max_chars), c.expected) << "id " << c.id << ", max_chars " << c.max_chars;
  }
}

// Larger than any string, so nothing is cut.
constexpr size_t kAll = std::numeric_limits<size_t>::max();

// Why reading `id` gives what it gives.
ResourceReason WhyRead(const ResourceModule& module, uint32_t id) {
  // kNone means that the read met no fault; an empty string or a gap inside a block is not one.
  ResourceError error;
  module.ReadString(id, kAll, &error);
  return error.reason;
}

// The first fault met at open, or kNone.
ResourceReason FirstFault(const ResourceModule& module) {
  // Faults met while opening are a separate record from what a single read reports: a clamped
  // directory can leave one here while WhyRead gives kNone.
  const std::vector<ResourceError> faults = module.Faults();
  return faults.empty() ? ResourceReason::kNone : faults.front().reason;
}

// A whole block read at once gives each string as reading it alone does, at
// every cut (through a surrogate pair, at the limit, past the text); so does
// a string read from the bytes read on opening, where the module kept them.
void ExpectBlocksMatchStrings(const ResourceModule& module) {
  // String 6 has 100 accented letters, 100 surrogate pairs and 200 ASCII letters, so 101 and 199
  // cut among the pairs, 200 right after them and 400 at its end.
  for (size_t max_chars :
       {size_t{0}, size_t{1}, size_t{2}, size_t{101}, size_t{199}, size_t{200}, size_t{299}, size_t{400}, kAll}) {
    // 17 lies inside a block and has to give the whole block from 16 on. 100 falls in a block that
    // the strings fixture lacks, and 0x10000 is past the 16-bit identifiers.
    for (uint32_t id : {0u, 16u, 17u, 100u, 0xFFF0u, 0x10000u}) {
      const std::vector<std::string> block = module.ReadStringBlock(id, max_chars);
      // Guards block[i] below. ASSERT leaves only this helper, so the calling test goes on after a
      // failure here.
      ASSERT_EQ(block.size(), 16u);
      for (uint32_t i = 0; i < 16; ++i) {
        const std::string alone = module.ReadString((id & ~15u) + i, max_chars);
        ASSERT_EQ(block[i], alone) << "id " << (id & ~15u) + i << ", max_chars " << max_chars;
        if (module.HoldsOpenedStrings()) {
          ASSERT_EQ(module.ReadOpenedString((id & ~15u) + i, max_chars), alone)
              << "opened, id " << (id & ~15u) + i << ", max_chars " << max_chars;
        }
      }
    }
    // All blocks at once: the same blocks; a block left out has no strings.
    std::map<uint32_t, std::vector<std::string>> all;
    // The map counts blocks from 0, so the strings from 16 on are under 1, while a ResourceError
    // counts blocks from 1. When the blocks cannot be read together there is nothing to compare.
    if (!module.ReadAllStrings(max_chars, &all)) continue;
    for (uint32_t first : {0u, 16u, 32u, 96u, 0xFFF0u}) {
      const auto it = all.find(first / 16);
      const std::vector<std::string> block = module.ReadStringBlock(first, max_chars);
      if (it != all.end()) {
        ASSERT_EQ(it->second, block) << "block of " << first << ", max_chars " << max_chars;
      } else {
        ASSERT_EQ(block, std::vector<std::string>(16)) << "block of " << first;
      }
    }
  }
}

class ResourceModuleTest : public ::testing::Test {
 protected:
  // mkdtemp writes the final name over the six X, so it needs a string it may change. dir_ is set
  // only once the folder exists.
  void SetUp() override {
    std::string dir = ::testing::TempDir() + "lexo_resource_XXXXXX";
    ASSERT_NE(mkdtemp(&dir[0]), nullptr);
    dir_ = dir;
  }

  void TearDown() override {
    // The error_code overload keeps remove_all from throwing, so trouble in clearing up does not
    // fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // With the default name, a later call in the same test replaces the file of the earlier one. The
  // stream closes on return, before the caller opens the path.
  std::string Write(const Bytes& bytes, const std::string& name = "m.dll") {
    std::string path = dir_ + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
    return path;
  }

  // Writes a copy of the strings fixture with patch applied; returns its path.
  std::string WritePatched(const std::function<void(Image&)>& patch) {
    // Starts from the fixture each time, so the patch of one case does not reach the next.
    Image image(LEXO_STRINGS_DLL);
    patch(image);
    return Write(image.b);
  }

  // Opens a module that must open.
  static std::unique_ptr<ResourceModule> OpenValid(const std::string& path) {
    // Preset to an error, so that kNone afterwards proves that Open wrote it. A null module is
    // recorded as a failure but still returned, so callers check it before use.
    ModuleOpenError error = ModuleOpenError::kNotFound;
    std::unique_ptr<ResourceModule> module = ResourceModule::Open(path, &error);
    EXPECT_NE(module, nullptr) << path;
    EXPECT_EQ(error, ModuleOpenError::kNone);
    return module;
  }

  std::string dir_;
};

TEST(ResourceModuleStrings, ReadsStringsById) {
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_STRINGS_DLL);
  ASSERT_NE(module, nullptr);
  ExpectStrings(*module, {
                             {0, kAll, "Zero"},
                             {1, kAll, "Hello"},
                             {2, kAll, "Temp\xC3\xA9rature"},
                             {3, kAll, ""},  // present but empty
                             {4, kAll, std::string("x") + kEmoji + "y"},
                             {5, kAll, "ab"},  // ends at the embedded U+0000
                             {6, kAll, Long(100, 100, 200)},
                             {7, kAll, ""},  // gap inside block 1
                             {15, kAll, ""},
                             {16, kAll, "Sixteen"},
                             {100, kAll, ""},  // block 7 does not exist
                             {0xFFFE, kAll, ""},
                             {0xFFFF, kAll, "Last"},  // entry 15 of block 4096
                             {0x10000, kAll, ""},     // would alias id 0 in 16 bits
                             {0x10001, kAll, ""},     // would alias id 1
                             {0xFFFFFFFF, kAll, ""},
                         });
  ExpectBlocksMatchStrings(*module);
  // A file this small is held whole from its opening.
  ASSERT_TRUE(module->HoldsOpenedStrings());
  EXPECT_EQ(module->ReadOpenedString(2, kAll), "Temp\xC3\xA9rature");
  // Without those bytes, every read reads the file, with the same answers.
  module->DropOpenedStrings();
  // ReadOpenedString answers from the kept bytes alone: once they are dropped it gives an empty
  // string and does not turn to the file.
  EXPECT_FALSE(module->HoldsOpenedStrings());
  EXPECT_EQ(module->ReadOpenedString(2, kAll), "");
  ExpectBlocksMatchStrings(*module);
  std::map<uint32_t, std::vector<std::string>> all;
  ASSERT_TRUE(module->ReadAllStrings(kAll, &all));
  EXPECT_EQ(all[0][2], "Temp\xC3\xA9rature");
}

TEST(ResourceModuleStrings, SaysWhyAReadIsEmpty) {
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_STRINGS_DLL);
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(module->Faults().empty());
  // For id 100 the block expected is 100 / 16 + 1 = 7. Id 0x10000 belongs to no block, so none is
  // reported.
  struct Case {
    uint32_t id;
    ResourceError expected;
  } cases[] = {
      {1, {}},
      {3, {}},  // present but empty
      {7, {}},  // a gap reads as an empty string
      {100, {ResourceReason::kNoSuchBlock, 7, ResourceError::kNoOffset}},
      {0x10000, {ResourceReason::kIdOutOfRange, ResourceError::kNoBlock, ResourceError::kNoOffset}},
  };
  for (const Case& c : cases) {
    // Filled with wrong values first, so that even a read without fault has to write its result
    // over them. The same is done again before the block read.
    ResourceError error{ResourceReason::kUnreadable, 1, 1};
    module->ReadString(c.id, kAll, &error);
    EXPECT_EQ(error, c.expected) << "id " << c.id << ": " << Describe(error);
    error = ResourceError{ResourceReason::kUnreadable, 1, 1};
    module->ReadStringBlock(c.id, kAll, &error);
    EXPECT_EQ(error, c.expected) << "block of " << c.id << ": " << Describe(error);
  }
}

TEST(ResourceModuleStrings, CutsAtCharactersNotBytesOrUnits) {
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_STRINGS_DLL);
  ASSERT_NE(module, nullptr);
  // Id 4 cut at 2 keeps "x" and the whole pair: two characters, three units, five bytes. For id 6
  // the cuts at 400 and 401 agree, as a limit past the text changes nothing.
  ExpectStrings(*module, {
                             {1, 0, ""},
                             {1, 5, "Hello"},
                             {1, 6, "Hello"},
                             {2, 4, "Temp"},
                             {2, 5, "Temp\xC3\xA9"},
                             {4, 1, "x"},
                             {4, 2, std::string("x") + kEmoji},
                             {6, 1, Long(1, 0, 0)},
                             {6, 101, Long(100, 1, 0)},
                             {6, 150, Long(100, 50, 0)},
                             {6, 299, Long(100, 100, 99)},
                             {6, 400, Long(100, 100, 200)},
                             {6, 401, Long(100, 100, 200)},
                         });
}

// The decoder against one written a unit at a time, at every cut and length:
// runs of ASCII broken by U+0000, by wider characters and by surrogates
// (paired, unpaired, a pair cut by the length) at every place, so that no
// run of ASCII read as a whole crosses what ends or changes it; lengths span
// more than two groups of eight units, and texts longer than any buffer the
// decoder keeps on the stack.
TEST(ResourceModuleStrings, DecodesAsOneUnitAtATime) {
  // Takes count units and stops after max_chars characters. It has no notion of groups, so a slip
  // where the decoder handles eight units at once shows as a difference from it.
  const auto reference = [](const std::vector<uint16_t>& units, size_t count, size_t max_chars) {
    std::string out;
    // Writes one code point as UTF-8, in one to four bytes; é, 0xE9, becomes 0xC3 0xA9.
    const auto put = [&](uint32_t cp) {
      if (cp < 0x80) {
        out += static_cast<char>(cp);
      } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      }
    };
    // i moves by units and chars by characters, so a pair counts once against max_chars.
    for (size_t i = 0, chars = 0; i < count && chars < max_chars; ++chars) {
      const uint32_t u = units[i++];
      if (u == 0) break;
      // The test i < count keeps a high surrogate at the cut from pairing with a unit beyond it.
      // For 0xD83D 0xDE00 the sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      if (u >= 0xD800 && u <= 0xDBFF && i < count && units[i] >= 0xDC00 && units[i] <= 0xDFFF) {
        put(0x10000 + ((u - 0xD800) << 10) + (units[i++] - 0xDC00));
      } else {
        put(u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
      }
    }
    return out;
  };
  std::vector<std::vector<uint16_t>> cases;
  // ASCII texts and texts of two-byte characters (both taken eight units at
  // a time), each with one other unit or a surrogate pair at every place.
  for (const uint16_t first : {uint16_t{'a'}, uint16_t{0x03B1}}) {
    // Nineteen units make two groups of eight and a remainder of three, so the odd unit placed
    // below falls at every position of a group and also after the last one.
    for (size_t length = 0; length <= 19; ++length) {
      std::vector<uint16_t> base(length);
      for (size_t i = 0; i < length; ++i) base[i] = static_cast<uint16_t>(first + i);
      cases.push_back(base);
      for (size_t at = 0; at < length; ++at) {
        // 0x7F and 0x80, and 0x7FF and 0x800, stand on either side of a change in UTF-8 length;
        // 0xDC00 and 0xDBFF are single surrogates. 0x7F7F has both bytes below 0x80 yet is no
        // ASCII unit, which a test made byte by byte would miss.
        for (uint16_t other : {0x0000, 0x0001, 0x007F, 0x0080, 0x00E9, 0x0100, 0x07FF, 0x0800, 0x20AC, 0x7F7F, 0x8000,
                               0xFF7F, 0xFFFF, 0xDC00, 0xDBFF}) {
          std::vector<uint16_t> units = base;
          units[at] = other;
          cases.push_back(units);
        }
        std::vector<uint16_t> pair = base;
        // Inserted and not written over, so the text grows by two units. The cuts made further
        // down then also fall between the two halves.
        pair.insert(pair.begin() + static_cast<std::ptrdiff_t>(at), {0xD83D, 0xDE00});
        cases.push_back(pair);
      }
    }
  }
  // 330 is the last of the 331 units; 318 and 321 lie a little before the end, within the range of
  // cuts chosen below.
  for (size_t at : {size_t{318}, size_t{321}, size_t{330}}) {
    std::vector<uint16_t> units(331);
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<uint16_t>('A' + i % 26);
    units[at] = 0x00E9;
    cases.push_back(units);
  }
  for (const std::vector<uint16_t>& units : cases) {
    std::vector<unsigned char> raw;
    for (uint16_t u : units) raw.insert(raw.end(), {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8)});
    // Every cut of a short text; of a long one, those about its ends.
    std::vector<size_t> cuts;
    for (size_t n = 0; n <= units.size() + 1; ++n) {
      // Of 331 units this keeps the cuts 0 to 19 and 312 to 332. Each cut serves as count and as
      // max_chars, so the work grows with the square of their number.
      if (units.size() < 64 || n < 20 || n + 20 > units.size()) cuts.push_back(n);
    }
    for (size_t count : cuts) {
      // One more than the text has is tried for max_chars only; as a count of units it would read
      // past the end.
      if (count > units.size()) continue;
      // Exactly the units given, so that a read past them is caught (asan).
      const std::vector<unsigned char> given(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(2 * count));
      for (size_t max_chars : cuts) {
        ASSERT_EQ(DecodeUtf16(given.data(), count, max_chars), reference(units, count, max_chars))
            << "units " << ::testing::PrintToString(units) << ", count " << count << ", max_chars " << max_chars;
      }
    }
  }
}

// Preferences as the locale gives them: the user's language, the system's.
constexpr LanguagePreference kNoLanguage{0, 0};
constexpr LanguagePreference kGerman{0x0407, 0x0407};
constexpr LanguagePreference kItalian{0x0410, 0x0410};

TEST(ResourceModuleStrings, ChoosesLanguagesAsTheSystemLoader) {
  // Block 1: 0x0009, 0x0400; block 2: 0x0407, 0x0409; block 3: 0x0000, 0x0400.
  struct Case {
    const char* name;
    LanguagePreference languages;
    // One string from each block: 1 / 16 + 1 = 1, 17 / 16 + 1 = 2 and 33 / 16 + 1 = 3.
    std::string id1, id17, id33;
  } cases[] = {
      // No language is English (United States), whose primary language 0x0009
      // wins over 0x0400, which is no neutral language to the loader.
      {"no language", kNoLanguage, "English", "English US", "Neutral"},
      {"German", kGerman, "English", "German", "Neutral"},
      // Neither Italian nor English (United States): the first listed.
      {"French, no block in it", {0x040C, 0x040C}, "English", "English US", "Neutral"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Given explicitly, the languages do not depend on the locale variables of the machine that
    // runs the tests.
    std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_LANGUAGES_DLL, c.languages);
    ASSERT_NE(module, nullptr);
    ExpectStrings(*module, {{1, kAll, c.id1}, {17, kAll, c.id17}, {33, kAll, c.id33}});
  }
}

TEST_F(ResourceModuleTest, LanguageChoiceFollowsDirectoryOrderNotIds) {
  Image image(LEXO_LANGUAGES_DLL);
  for (uint32_t block : {1u, 2u, 3u}) {
    size_t first = image.LanguageEntry(block, 0);
    // Swaps the first two 8-byte entries of the language directory. In the fixture they run in
    // order of identifier, so only a swapped directory can tell the first listed from the lowest.
    std::swap_ranges(image.b.begin() + first, image.b.begin() + first + 8, image.b.begin() + first + 8);
  }
  std::unique_ptr<ResourceModule> module = ResourceModule::Open(Write(image.b), kItalian);
  ASSERT_NE(module, nullptr);
  ExpectStrings(*module, {
                             {1, kAll, "Neutral default"},  // the first listed, now 0x0400
                             {17, kAll, "English US"},
                             {33, kAll, "Neutral"},  // exactly neutral wins though listed second
                         });
}

TEST_F(ResourceModuleTest, ReadsPe32Image) {
  Image image(LEXO_STRINGS_DLL);
  // PE32 headers have the directories and the section table at other offsets than PE32+, while the
  // resource section stays where it was.
  std::unique_ptr<ResourceModule> module = OpenValid(Write(ToPe32(image)));
  ASSERT_NE(module, nullptr);
  ExpectStrings(*module, {
                             {1, kAll, "Hello"},
                             {2, kAll, "Temp\xC3\xA9rature"},
                             {0xFFFF, kAll, "Last"},
                         });
}

TEST_F(ResourceModuleTest, UnpairedSurrogatesBecomeReplacementCharacters) {
  // String 4 is 'x', U+D83D, U+DE00, 'y'.
  const std::string r = kReplacement;
  struct Case {
    const char* name;
    // The patches aim at unit 1 of string 4, the high half, or unit 2, the low half. Reversed,
    // neither half has its partner after it, so each gives a replacement character of its own.
    std::function<void(Image&)> patch;
    size_t max_chars;
    std::string expected;
  } cases[] = {
      {"high surrogate before a letter", [](Image& m) { m.Set16(m.UnitAt(4, 2), 'A'); }, kAll, "x" + r + "Ay"},
      {"low surrogate alone", [](Image& m) { m.Set16(m.UnitAt(4, 1), 'B'); }, kAll, "xB" + r + "y"},
      {"pair reversed",
       [](Image& m) {
         m.Set16(m.UnitAt(4, 1), 0xDE00);
         m.Set16(m.UnitAt(4, 2), 0xD83D);
       },
       kAll, "x" + r + r + "y"},
      {"replacement counts as one character",
       [](Image& m) {
         m.Set16(m.UnitAt(4, 1), 0xDE00);
         m.Set16(m.UnitAt(4, 2), 0xD83D);
       },
       2, "x" + r},
      {"high surrogate ends the string", [](Image& m) { m.Set16(m.StringAt(4), 2); }, kAll, "x" + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ResourceModule> module = OpenValid(WritePatched(c.patch));
    ASSERT_NE(module, nullptr);
    // Shortening string 4 shifts where the rest of block 1 is read from, so only id 4 is checked
    // there; id 16, in block 2, has to stay as it was.
    EXPECT_EQ(module->ReadString(4, c.max_chars), c.expected);
    EXPECT_EQ(module->ReadString(16, kAll), "Sixteen");
  }
}

TEST_F(ResourceModuleTest, RejectsFilesThatAreNotModules) {
  using R = ResourceReason;
  struct Case {
    const char* name;
    // Offsets are worked out on the whole image before the cut or the write. In the row that
    // wraps, 0xFFFFFFFE + 4 would come to 2 in 32 bits. In the row of the short optional header,
    // 96 bytes do not hold the 112 that PE32+ needs.
    std::function<void(Image&)> patch;
    // The finer reason. Three of them appear here, and the overload that takes a ModuleOpenError
    // gives kNotAModule for each.
    ResourceReason reason;
  } cases[] = {
      {"empty file", [](Image& m) { m.b.clear(); }, R::kNotPeFile},
      {"MZ and nothing more", [](Image& m) { m.b.resize(2); }, R::kTruncatedHeaders},
      {"DOS header only", [](Image& m) { m.b.resize(64); }, R::kTruncatedHeaders},
      {"DOS stub without PE header", [](Image& m) { m.b.resize(m.Pe()); }, R::kTruncatedHeaders},
      {"no MZ", [](Image& m) { m.b[0] = 'N'; }, R::kNotPeFile},
      {"no PE signature", [](Image& m) { m.b[m.Pe() + 3] = 1; }, R::kNotPeFile},
      {"e_lfanew at the end", [](Image& m) { m.Set32(0x3C, static_cast<uint32_t>(m.b.size()) - 4); },
       R::kTruncatedHeaders},
      {"e_lfanew wraps", [](Image& m) { m.Set32(0x3C, 0xFFFFFFFE); }, R::kTruncatedHeaders},
      {"unknown optional header magic", [](Image& m) { m.Set16(m.Optional(), 0x107); }, R::kBadOptionalHeader},
      {"optional header shorter than its fields", [](Image& m) { m.Set16(m.Coff() + 16, 96); }, R::kBadOptionalHeader},
      {"optional header past the end", [](Image& m) { m.Set16(m.Coff() + 16, 0xFFF0); }, R::kTruncatedHeaders},
      {"section table past the end", [](Image& m) { m.Set16(m.Coff() + 2, 0xFFFF); }, R::kTruncatedHeaders},
      {"cut inside the section table", [](Image& m) { m.b.resize(m.HeadersEnd() - 1); }, R::kTruncatedHeaders},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WritePatched(c.patch);
    // Starts as kNone, so the refusal has to write it.
    ModuleOpenError error = ModuleOpenError::kNone;
    EXPECT_EQ(ResourceModule::Open(path, &error), nullptr);
    EXPECT_EQ(error, ModuleOpenError::kNotAModule);
    ResourceError full;
    EXPECT_EQ(ResourceModule::Open(path, &full), nullptr);
    EXPECT_EQ(full.reason, c.reason) << Describe(full);
  }
}

TEST_F(ResourceModuleTest, OpensBadResourceTreesWithoutTheirStrings) {
  using R = ResourceReason;
  struct Case {
    const char* name;
    std::function<void(Image&)> patch;
    // Two blocks are read to tell how far the damage goes: a fault in the root or the string type
    // empties both, while one in block 1 alone leaves "Sixteen".
    std::string id1;       // block 1
    std::string id16;      // block 2
    ResourceReason why1;   // why id 1 reads as it does
    // Differs from why1 where the reader gets past the damage: with a huge entry count id 1 still
    // reads, yet the fault is on record.
    ResourceReason fault;  // the first fault met at open
  } cases[] = {
      {"no resource directory",
       [](Image& m) {
         // Address and size are both zero, which is how a module without resources looks.
         m.Set32(m.ResourceDirectory(), 0);
         m.Set32(m.ResourceDirectory() + 4, 0);
       },
       "", "", R::kNoResourceSection, R::kNoResourceSection},
      {"directory count stops before resources", [](Image& m) { m.Set32(m.Directories() - 4, 2); }, "", "",
       R::kNoResourceSection, R::kNoResourceSection},
      {"zero sections", [](Image& m) { m.Set16(m.Coff() + 2, 0); }, "", "", R::kUnmappedAddress, R::kUnmappedAddress},
      {"resource RVA outside every section", [](Image& m) { m.Set32(m.ResourceDirectory(), 0x7FFF0000); }, "", "",
       R::kUnmappedAddress, R::kUnmappedAddress},
      {"section raw data past the file", [](Image& m) { m.Set32(m.Section(".rsrc") + 20, 0x10000000); }, "", "",
       R::kUnmappedAddress, R::kUnmappedAddress},
      {"section offset wraps 32 bits",
       [](Image& m) {
         // Shifted so that 32-bit sums land back on the real tree and data.
         const uint32_t shift = 0x10000;
         // Take a raw offset of 0x600: less the shift it is 0xFFFF0600, and the 0x10000 added to
         // the RVA brings it back to 0x600 in 32 bits but to 0x100000600 in 64, far past the
         // file's end.
         size_t s = m.Section(".rsrc");
         uint32_t data1 = m.U32(m.DataEntry(1));
         m.Set32(s + 8, m.U32(s + 8) + shift);
         m.Set32(s + 16, m.U32(s + 16) + shift);
         m.Set32(s + 20, m.U32(s + 20) - shift);
         m.Set32(m.ResourceDirectory(), m.U32(m.ResourceDirectory()) + shift);
         // DataEntry(1) still finds its entry with the headers patched, since RvaToOffset adds in
         // 32 bits and wraps back to the true offset.
         m.Set32(m.DataEntry(1), data1 + shift);
       },
       "", "", R::kUnmappedAddress, R::kUnmappedAddress},
      {"string type directory points to the root", [](Image& m) { m.Set32(m.TypeEntry() + 4, 0x80000000); }, "", "",
       R::kTreeLoop, R::kTreeLoop},
      {"block directory points to the root", [](Image& m) { m.Set32(m.BlockEntry(1) + 4, 0x80000000); }, "", "Sixteen",
       R::kTreeLoop, R::kTreeLoop},
      {"block directory points to the block list",
       [](Image& m) { m.Set32(m.BlockEntry(1) + 4, m.U32(m.TypeEntry() + 4)); }, "", "Sixteen", R::kTreeLoop,
       R::kTreeLoop},
      {"string type is a data entry", [](Image& m) { m.b[m.TypeEntry() + 7] &= 0x7F; }, "", "", R::kWrongEntryKind,
       R::kWrongEntryKind},
      {"block is a data entry", [](Image& m) { m.b[m.BlockEntry(1) + 7] &= 0x7F; }, "", "Sixteen", R::kWrongEntryKind,
       R::kWrongEntryKind},
      {"language is a directory", [](Image& m) { m.b[m.LanguageEntry(1, 0) + 7] |= 0x80; }, "", "Sixteen",
       R::kWrongEntryKind, R::kWrongEntryKind},
      {"directory offset past the section", [](Image& m) { m.Set32(m.TypeEntry() + 4, 0xFFFFFFF0); }, "", "",
       R::kTreeOutOfBounds, R::kTreeOutOfBounds},
      {"data entry offset past the section", [](Image& m) { m.Set32(m.LanguageEntry(1, 0) + 4, 0x7FFFFFF0); }, "",
       "Sixteen", R::kTreeOutOfBounds, R::kTreeOutOfBounds},
      {"data RVA outside every section", [](Image& m) { m.Set32(m.DataEntry(1), 0x7FFF0000); }, "", "Sixteen",
       R::kUnmappedAddress, R::kUnmappedAddress},
      {"data RVA in a section's zero-filled tail",
       [](Image& m) {
         // .idata grows a virtual tail whose RVAs, were they backed by the
         // file, would land on block 1 in the next section's raw data.
         size_t s = m.Section(".idata");
         // The virtual size now reaches up to the next section, while the raw size stays as it
         // was.
         m.Set32(s + 8, m.U32(m.Section(".rsrc") + 12) - m.U32(s + 12));
         // Runs the section's mapping backwards: its address, plus the file offset of block 1,
         // less the section's raw offset. A reader that went by the virtual size alone would land
         // on block 1 and read "Hello".
         m.Set32(m.DataEntry(1), static_cast<uint32_t>(m.U32(s + 12) + m.BlockData(1) - m.U32(s + 20)));
       },
       "", "Sixteen", R::kUnmappedAddress, R::kUnmappedAddress},
      // Entries skipped or clamped leave the rest readable.
      {"named entry whose offset equals the string type", [](Image& m) { m.Set32(m.Root() + 16, 0x80000006); }, "Hello",
       "Sixteen", R::kNone, R::kNone},
      {"huge root entry count",
       [](Image& m) {
         // Together the two counts claim 131070 entries of 8 bytes, about a megabyte. The reader
         // has to stop at the section's end and still use the real ones.
         m.Set16(m.Root() + 12, 0xFFFF);
         m.Set16(m.Root() + 14, 0xFFFF);
       },
       "Hello", "Sixteen", R::kNone, R::kTreeOutOfBounds},
      {"huge block entry count", [](Image& m) { m.Set16(m.Target(m.TypeEntry()) + 14, 0xFFFF); }, "Hello", "Sixteen",
       R::kNone, R::kTreeOutOfBounds},
      {"data size past the section", [](Image& m) { m.Set32(m.DataEntry(1) + 4, 0xFFFFFFF0); }, "Hello", "Sixteen",
       R::kNone, R::kBlockPastSection},
      {"data RVA plus size wraps 32 bits", [](Image& m) { m.Set32(m.DataEntry(1) + 4, 0x20 - m.U32(m.DataEntry(1))); },
       "Hello", "Sixteen", R::kNone, R::kBlockPastSection},
      {"section sizes wrap 32 bits with its address and offset",
       [](Image& m) {
         // With sizes of 0xFFFFFFFF, address plus size and raw offset plus size both pass 32 bits;
         // the strings still have to be found and no fault recorded.
         size_t s = m.Section(".rsrc");
         m.Set32(s + 8, 0xFFFFFFFF);
         m.Set32(s + 16, 0xFFFFFFFF);
       },
       "Hello", "Sixteen", R::kNone, R::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A bad tree does not stop the opening: OpenValid requires a module and kNone in all of these
    // rows.
    std::unique_ptr<ResourceModule> module = OpenValid(WritePatched(c.patch));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->ReadString(1, kAll), c.id1);
    EXPECT_EQ(module->ReadString(16, kAll), c.id16);
    EXPECT_EQ(WhyRead(*module, 1), c.why1);
    EXPECT_EQ(FirstFault(*module), c.fault);
  }
}

TEST_F(ResourceModuleTest, StringsEndWithTheirBlockData) {
  const std::string accented = "Temp\xC3\xA9rature";
  struct Case {
    const char* name;
    std::function<void(Image&)> patch;
    // Strings are found by walking the lengths, so one that does not fit hides those after it,
    // while those before it stay readable.
    std::vector<std::string> ids_0_to_4;
    std::string id16;     // block 2, after block 1 in the section
    ResourceReason why2;  // why id 2 reads as it does
    ResourceReason fault;
  } cases[] = {
      {"length runs past the block",
       [](Image& m) { m.Set16(m.StringAt(2), 0xFFFF); },
       {"Zero", "Hello", "", "", ""},
       "Sixteen",
       ResourceReason::kTruncatedBlock,
       ResourceReason::kNone},
      {"block ends inside a string",
       [](Image& m) {
         // Counted from the start of block 1: strings 0 and 1 take 22 bytes, the length 2 and
         // three units 6, so the block ends at 30, short of the 46 that "Température" needs. The
         // string is dropped whole and not cut to "Tem".
         uint32_t cut = static_cast<uint32_t>(m.UnitAt(2, 3) - m.BlockData(1));
         m.Set32(m.DataEntry(1) + 4, cut);
       },
       {"Zero", "Hello", "", "", ""},
       "Sixteen",
       ResourceReason::kTruncatedBlock,
       ResourceReason::kNone},
      {"block ends right after a string",
       [](Image& m) {
         // 46 bytes, exactly up to the length of string 3: string 2 is whole and reads without
         // fault, and string 3 is no longer there.
         uint32_t cut = static_cast<uint32_t>(m.StringAt(3) - m.BlockData(1));
         m.Set32(m.DataEntry(1) + 4, cut);
       },
       {"Zero", "Hello", accented, "", ""},
       "Sixteen",
       ResourceReason::kNone,
       ResourceReason::kNone},
      {"section raw data ends inside the block",
       [](Image& m) {
         size_t s = m.Section(".rsrc");
         // The same cut inside string 2, made by the section and not by the block's own size.
         // Block 2 lies further on and loses its bytes too, so id 16 is empty, and block 1 now
         // runs past its section, which is a fault already at opening.
         m.Set32(s + 16, static_cast<uint32_t>(m.UnitAt(2, 3) - m.U32(s + 20)));
       },
       {"Zero", "Hello", "", "", ""},
       "",
       ResourceReason::kTruncatedBlock,
       ResourceReason::kBlockPastSection},
      {"empty block",
       [](Image& m) { m.Set32(m.DataEntry(1) + 4, 0); },
       {"", "", "", "", ""},
       "Sixteen",
       ResourceReason::kTruncatedBlock,
       ResourceReason::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ResourceModule> module = OpenValid(WritePatched(c.patch));
    ASSERT_NE(module, nullptr);
    for (uint32_t id = 0; id < c.ids_0_to_4.size(); ++id) {
      EXPECT_EQ(module->ReadString(id, kAll), c.ids_0_to_4[id]) << "id " << id;
    }
    EXPECT_EQ(module->ReadString(16, kAll), c.id16);
    ExpectBlocksMatchStrings(*module);
    EXPECT_EQ(WhyRead(*module, 2), c.why2);
    EXPECT_EQ(FirstFault(*module), c.fault);
    // Every case cuts block 1 before its sixteenth string.
    ResourceError block;
    module->ReadStringBlock(0, kAll, &block);
    EXPECT_EQ(block.reason, ResourceReason::kTruncatedBlock);
    // Blocks count from 1 here, so the strings 0 to 15 are block 1.
    EXPECT_EQ(block.block, 1u);
  }
}

TEST_F(ResourceModuleTest, EveryTruncationOpensOrFailsCleanly) {
  const Image image(LEXO_STRINGS_DLL);
  const std::vector<StringCase> full = {
      {0, kAll, "Zero"},     {2, kAll, "Temp\xC3\xA9rature"}, {6, kAll, Long(100, 100, 200)},
      {16, kAll, "Sixteen"}, {0xFFFF, kAll, "Last"},
  };
  std::string path = Write(image.b);
  // The comparison comes before the decrement, so the body runs from the full size down to 0 and
  // the unsigned size does not wrap inside it. The one file only shrinks from step to step and
  // needs no rewriting.
  for (size_t size = image.b.size() + 1; size-- > 0;) {
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(size)), 0);
    ModuleOpenError error = ModuleOpenError::kNone;
    std::unique_ptr<ResourceModule> module = ResourceModule::Open(path, &error);
    // The section table is the last part a module needs in order to open; from there on a cut
    // costs strings and not the opening.
    if (size < image.HeadersEnd()) {
      ASSERT_EQ(module, nullptr) << size;
      ASSERT_EQ(error, ModuleOpenError::kNotAModule) << size;
      continue;
    }
    ASSERT_NE(module, nullptr) << size;
    for (const StringCase& c : full) {
      std::string got = module->ReadString(c.id, c.max_chars);
      if (size == image.b.size()) {
        ASSERT_EQ(got, c.expected) << "id " << c.id;
      } else if (!got.empty()) {
        // A string of a cut file comes whole or not at all, so a partial one fails here.
        ASSERT_EQ(got, c.expected) << "id " << c.id << ", size " << size;
      }
    }
    // The helper reads 9 * 6 * 16 = 864 strings one by one, and more besides, so it runs only at
    // every seventh size and at the 64 largest.
    if (size % 7 == 0 || size + 64 > image.b.size()) ExpectBlocksMatchStrings(*module);
  }
}

// The reader over bytes in memory answers as over the file: whole, and cut at
// every length, the same opening, faults, languages and strings.
TEST_F(ResourceModuleTest, MemorySourceReadsAsTheFile) {
  const Image image(LEXO_STRINGS_DLL);
  const LanguagePreference languages{0x040C, 0x0409};
  const std::string path = Write(image.b);
  for (size_t size = image.b.size() + 1; size-- > 0;) {
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(size)), 0);
    const Bytes cut(image.b.begin(), image.b.begin() + static_cast<std::ptrdiff_t>(size));
    ResourceError fileError;
    ResourceError memoryError;
    std::unique_ptr<ResourceModule> file = ResourceModule::Open(path, languages, &fileError);
    std::unique_ptr<PeStringTable> memory =
        PeStringTable::Open(std::make_unique<MemoryByteSource>(cut), languages, &memoryError);
    ASSERT_EQ(fileError, memoryError) << size;
    // Either both open or neither does, so the line below needs to test only one of them.
    ASSERT_EQ(file == nullptr, memory == nullptr) << size;
    if (file == nullptr) continue;
    ASSERT_EQ(file->Faults(), memory->Faults()) << size;
    ASSERT_EQ(file->Languages(), memory->Languages()) << size;
    std::map<uint32_t, std::vector<std::string>> fileBlocks;
    std::map<uint32_t, std::vector<std::string>> memoryBlocks;
    // The results are compared here and the maps they fill on the next line; ASSERT_EQ evaluates
    // its arguments once, so each map is filled a single time.
    ASSERT_EQ(file->ReadAllStrings(kAll, &fileBlocks), memory->ReadAllStrings(kAll, &memoryBlocks)) << size;
    ASSERT_EQ(fileBlocks, memoryBlocks) << size;
    for (uint32_t id : {0u, 2u, 6u, 16u, 0xFFFFu}) {
      ResourceError a;
      ResourceError b;
      // Cut at 3 characters, so the two readers are compared on where they cut as well as on the
      // error.
      ASSERT_EQ(file->ReadString(id, 3, &a), memory->ReadString(id, 3, &b)) << id << ", size " << size;
      ASSERT_EQ(a, b) << id << ", size " << size;
    }
  }
}

TEST_F(ResourceModuleTest, FileShrunkAfterOpenReadsAsMissing) {
  const Image image(LEXO_STRINGS_DLL);
  struct Case {
    // The last size ends the file inside string 2, three units in, so string 1 is whole and string
    // 2 is not.
    size_t size;
    std::string id1;
    std::string id2;
  } cases[] = {
      {0, "", ""},
      {image.HeadersEnd(), "", ""},
      {image.UnitAt(2, 3), "Hello", ""},
  };
  // The strings cut are the file's doing, not the block's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::string path = Write(image.b);
    // The order matters: opened whole, then cut. With the cut made first, a size of 0 would not
    // open at all.
    std::unique_ptr<ResourceModule> module = OpenValid(path);
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
    EXPECT_EQ(module->ReadString(1, kAll), c.id1);
    EXPECT_EQ(module->ReadString(2, kAll), c.id2);
    EXPECT_EQ(WhyRead(*module, 2), ResourceReason::kFileChanged);
  }
}

TEST_F(ResourceModuleTest, ReadsOnlyWhatItNeedsOfAHugeSparseFile) {
  // A resource section and directories claiming gigabytes, over a file that
  // is mostly a hole: reading or mapping it whole would not finish.
  Image image(LEXO_STRINGS_DLL);
  size_t s = image.Section(".rsrc");
  // Chosen so that address plus size is 0xFFFFF000, nearly 4 GiB without passing 32 bits; the raw
  // size below claims the same length.
  image.Set32(s + 8, 0xFFFFF000 - image.U32(s + 12));
  image.Set32(s + 16, 0xFFFFF000 - image.U32(s + 12));
  image.Set16(image.Root() + 14, 0xFFFF);
  image.Set16(image.Target(image.TypeEntry()) + 14, 0xFFFF);
  std::string path = Write(image.b);
  // Extends the file to 6 GiB with a hole, which takes no disk space where the file system keeps
  // sparse files. off_t{6} makes the shift happen in off_t and not in int, where 6 << 30
  // overflows.
  ASSERT_EQ(truncate(path.c_str(), off_t{6} << 30), 0);
  std::unique_ptr<ResourceModule> module = OpenValid(path);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->ReadString(1, kAll), "Hello");
  EXPECT_EQ(module->ReadString(0xFFFF, kAll), "Last");
}

TEST_F(ResourceModuleTest, ReportsWhyAPathIsNotOpened) {
  std::string module = Write(Image(LEXO_STRINGS_DLL).b);
  std::string fifo = dir_ + "/fifo";
  // An ordinary open of a FIFO for reading waits until a writer comes, so a reader that opened it
  // that way before looking at the file type would hang this test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string socket_path = dir_ + "/socket";
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less leaves room for the terminating zero, which the copy below includes.
  ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  // bind creates the socket's file, and nothing needs to listen on it.
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  // A path that goes on below a regular file counts as not found. /dev/zero has no end, so an
  // attempt to read it whole would not finish.
  struct Case {
    std::string path;
    ModuleOpenError expected;
    ResourceReason reason;
  } cases[] = {
      {dir_ + "/missing.dll", ModuleOpenError::kNotFound, ResourceReason::kNotFound},
      {dir_ + "/missing/m.dll", ModuleOpenError::kNotFound, ResourceReason::kNotFound},
      {module + "/m.dll", ModuleOpenError::kNotFound, ResourceReason::kNotFound},
      {dir_, ModuleOpenError::kNotRegularFile, ResourceReason::kNotRegularFile},
      {fifo, ModuleOpenError::kNotRegularFile, ResourceReason::kNotRegularFile},  // must not wait for a writer
      {socket_path, ModuleOpenError::kNotRegularFile, ResourceReason::kNotRegularFile},
      {"/dev/zero", ModuleOpenError::kNotRegularFile, ResourceReason::kNotRegularFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ModuleOpenError error = ModuleOpenError::kNone;
    EXPECT_EQ(ResourceModule::Open(c.path, &error), nullptr);
    EXPECT_EQ(error, c.expected);
    // The overload without an error argument has to refuse the same paths.
    EXPECT_EQ(ResourceModule::Open(c.path), nullptr);
    ResourceError full;
    EXPECT_EQ(ResourceModule::Open(c.path, &full), nullptr);
    EXPECT_EQ(full.reason, c.reason);
  }
  close(sock);
}

TEST_F(ResourceModuleTest, ReportsFileWithoutReadPermission) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  std::string path = Write(Image(LEXO_STRINGS_DLL).b);
  // Taken away only after the file is written. TearDown can still delete it, as that needs rights
  // on the folder and not on the file.
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  ModuleOpenError error = ModuleOpenError::kNone;
  EXPECT_EQ(ResourceModule::Open(path, &error), nullptr);
  // kUnreadable and not kNotFound, because the file exists and is a regular one.
  EXPECT_EQ(error, ModuleOpenError::kUnreadable);
  ResourceError full;
  EXPECT_EQ(ResourceModule::Open(path, &full), nullptr);
  EXPECT_EQ(full.reason, ResourceReason::kUnreadable);
}

// Sets the locale variables for its life; null unsets one.
class ScopedLocale {
 public:
  // Saves and sets all four, because one left over from the environment would mix into the row:
  // LC_ALL, for instance, overrides the rest.
  ScopedLocale(const char* lang, const char* lc_messages, const char* lc_ctype, const char* lc_all) {
    Set("LANG", lang);
    Set("LC_MESSAGES", lc_messages);
    Set("LC_CTYPE", lc_ctype);
    Set("LC_ALL", lc_all);
  }
  // Each name is saved once, so the order of restoring does not matter. A variable that was unset
  // before is unset again and not left empty.
  ~ScopedLocale() {
    for (const Saved& saved : saved_) {
      if (saved.set) {
        setenv(saved.name, saved.value.c_str(), 1);
      } else {
        unsetenv(saved.name);
      }
    }
  }
  // A copy would put the old values back a second time, perhaps over those of a later scope.
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  struct Saved {
    const char* name;
    bool set;
    std::string value;
  };
  void Set(const char* name, const char* value) {
    const char* old = getenv(name);
    // Copied into a string before setenv, which may overwrite what getenv returned. The test for
    // null keeps std::string from being built from a null pointer.
    saved_.push_back(Saved{name, old != nullptr, old != nullptr ? old : ""});
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  std::vector<Saved> saved_;
};

TEST(ResourceLanguage, LanguageOfLocaleNames) {
  struct Case {
    const char* name;
    // The low ten bits are the language and the rest the sublanguage: 0x0C0C for fr_CA is language
    // 0x0C with sublanguage 3, and 0x040C for fr_FR the same language with sublanguage 1.
    uint16_t langid;
  } cases[] = {
      {"fr_FR.UTF-8", 0x040C},
      {"de_DE", 0x0407},
      {"nb_NO", 0x0414},
      {"es_ES", 0x0C0A},
      {"it_IT", 0x0410},
      {"en_GB", 0x0809},
      {"en_US.ISO-8859-1", 0x0409},
      {"fr_CA", 0x0C0C},
      {"de_AT@euro", 0x0C07},
      // A language alone, or with a territory the table lacks: its main one.
      {"fr", 0x040C},
      {"fr.UTF-8", 0x040C},
      {"fr_XX", 0x040C},
      {"fr_FRA", 0x040C},
      // No language.
      {"C", 0},
      {"POSIX", 0},
      {"C.UTF-8", 0},
      {"", 0},
      {nullptr, 0},
      {"_FR", 0},
      {"xx_FR", 0},
      {"f_FR", 0},
      {"fra_FR", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOfLocale(c.name), c.langid) << (c.name != nullptr ? c.name : "(null)");
  }
}

TEST(ResourceLanguage, UserLanguageFromMessagesSystemLanguageFromCharacters) {
  struct Case {
    const char* lang;
    const char* lc_messages;
    const char* lc_ctype;
    const char* lc_all;
    // user follows LC_ALL, LC_MESSAGES, LANG and system follows LC_ALL, LC_CTYPE, LANG, taking the
    // first that is set and not empty. "C" counts as set: as LANG beside LC_MESSAGES nb_NO it
    // gives the system 0, while the user gets 0x0414.
    uint16_t user;
    uint16_t system;
  } cases[] = {
      {nullptr, nullptr, nullptr, nullptr, 0, 0},
      {"fr_FR.UTF-8", nullptr, nullptr, nullptr, 0x040C, 0x040C},
      {"fr_FR.UTF-8", "de_DE", nullptr, nullptr, 0x0407, 0x040C},
      {"fr_FR.UTF-8", nullptr, "de_DE", nullptr, 0x040C, 0x0407},
      {"fr_FR.UTF-8", "de_DE", "nb_NO", "it_IT", 0x0410, 0x0410},
      {"fr_FR", "", "", "", 0x040C, 0x040C},  // set but empty counts as unset
      {"C", "nb_NO", nullptr, nullptr, 0x0414, 0},
      {"en_GB", nullptr, nullptr, "POSIX", 0, 0},
  };
  for (const Case& c : cases) {
    // Lives for one row, and FromEnvironment has to be called while it does.
    ScopedLocale locale(c.lang, c.lc_messages, c.lc_ctype, c.lc_all);
    const LanguagePreference preference = LanguagePreference::FromEnvironment();
    EXPECT_EQ(preference.user, c.user) << "LANG=" << (c.lang ? c.lang : "(unset)");
    EXPECT_EQ(preference.system, c.system) << "LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

// The same table the Windows test checks under Wine: the pack opened as the
// library opens it, with the locale in the environment.
TEST(ResourceModuleStrings, ReadsEachLocalesLanguageAsWindowsDoes) {
  for (const lexo_test::LocaleCase& c : lexo_test::kLocaleCases) {
    SCOPED_TRACE(std::string("LANG=") + (c.lang ? c.lang : "") +
                 " LC_MESSAGES=" + (c.lc_messages ? c.lc_messages : "") +
                 " LC_CTYPE=" + (c.lc_ctype ? c.lc_ctype : "") + " LC_ALL=" + (c.lc_all ? c.lc_all : ""));
    ScopedLocale locale(c.lang, c.lc_messages, c.lc_ctype, c.lc_all);
    // Opened without languages, so the reader takes them from the environment; the ScopedLocale
    // has to be in place first.
    std::unique_ptr<ResourceModule> module = ResourceModule::Open(LEXO_LOCALES_DLL);
    ASSERT_NE(module, nullptr);
    for (size_t block = 0; block < lexo_test::kLocaleBlocks; ++block) {
      // Each string names the language it was read in, in hexadecimal: for de_DE.UTF-8 the first
      // four blocks give 0000, 0407, 0007 and 0407. The loop counts blocks from 0, the message and
      // the table's heading from 1.
      EXPECT_EQ(module->ReadString(lexo_test::LocaleBlockId(block), kAll), c.expected[block]) << "block " << block + 1;
    }
    ExpectBlocksMatchStrings(*module);
  }
}

// A minimal PE32+ module whose one section, at RVA 0x1000, holds `rsrc` as
// the resource tree.
Bytes BuildModule(const Bytes& rsrc) {
  constexpr uint32_t kRva = 0x1000;
  constexpr size_t kOptional = 112 + 16 * 8;
  // The headers end at 88 + 240 + 40 = 368, below 0x200 where the section starts. RVA 0x1000 + n
  // is thus file offset 0x200 + n.
  constexpr size_t kRaw = 0x200;
  Image m(LEXO_STRINGS_DLL);  // for its setters only
  m.b.assign(kRaw, 0);
  m.b[0] = 'M';
  m.b[1] = 'Z';
  // The PE header at 64 fixes the offsets written next: the COFF header at 68, its field for the
  // optional header's size at 68 + 16 = 84, and the optional header at 88.
  m.Set32(0x3C, 64);
  std::memcpy(&m.b[64], "PE\0\0", 4);
  m.Set16(68, 0x8664);
  m.Set16(70, 1);  // sections
  m.Set16(84, kOptional);
  m.Set16(88, 0x20B);
  m.Set32(88 + 108, 16);  // NumberOfRvaAndSizes
  // The resource directory is the third, so 2 * 8 = 16 bytes into the table that starts at 88 +
  // 112.
  m.Set32(88 + 112 + 16, kRva);
  m.Set32(88 + 112 + 20, static_cast<uint32_t>(rsrc.size()));
  const size_t section = 88 + kOptional;
  std::memcpy(&m.b[section], ".rsrc", 5);
  m.Set32(section + 8, static_cast<uint32_t>(rsrc.size()));
  m.Set32(section + 12, kRva);
  m.Set32(section + 16, static_cast<uint32_t>(rsrc.size()));
  m.Set32(section + 20, kRaw);
  // The image is exactly kRaw bytes long at this point, so appending puts the tree where the
  // section header says it is.
  m.b.insert(m.b.end(), rsrc.begin(), rsrc.end());
  return m.b;
}

TEST_F(ResourceModuleTest, StopsWalkingAHugeTreeAtItsBudget) {
  // Blocks that all share one language directory of 65535 entries: no loop,
  // but every block costs the walk a full directory.
  constexpr uint32_t kEntries = 0xFFFF;
  // The division rounds down and 2 is added, so the blocks before the last one already hold
  // (blocks - 1) * 65535 entries, more than the budget whatever its value.
  const uint32_t blocks = static_cast<uint32_t>(kTreeEntryBudget / kEntries) + 2;
  // The parts follow one another: the root, a 16-byte header with one 8-byte entry and so 24
  // bytes, then the list of blocks, the shared language directory, one data entry of 16 bytes and
  // the strings.
  const uint32_t names = 24;
  const uint32_t languages = names + 16 + 8 * blocks;
  const uint32_t data_entry = languages + 16 + 8 * kEntries;
  const uint32_t data = data_entry + 16;
  Image m(LEXO_STRINGS_DLL);
  // Room for one string of six units with its length, 2 + 12 bytes, and for fifteen empty ones of
  // 2 bytes, which the zero fill already provides.
  m.b.assign(data + 2 + 2 * 6 + 2 * 15, 0);
  m.Set16(14, 1);
  m.Set32(16, 6);
  // The top bit says that the entry leads to a directory; the offset of the data entry is written
  // without it further down.
  m.Set32(20, 0x80000000 | names);
  m.Set16(names + 14, static_cast<uint16_t>(blocks));
  for (uint32_t i = 0; i < blocks; ++i) {
    m.Set32(names + 16 + 8 * i, i + 1);
    m.Set32(names + 20 + 8 * i, 0x80000000 | languages);
  }
  m.Set16(languages + 14, static_cast<uint16_t>(kEntries));
  m.Set32(languages + 20, data_entry);  // the first language, 0x0000
  // Data entries hold RVAs, so the section address 0x1000 used by BuildModule is added; the two
  // have to stay equal.
  m.Set32(data_entry, 0x1000 + data);
  m.Set32(data_entry + 4, static_cast<uint32_t>(m.b.size() - data));
  m.Set16(data, 6);
  for (size_t i = 0; i < 6; ++i) m.Set16(data + 2 + 2 * i, "Budget"[i]);

  std::unique_ptr<ResourceModule> module = OpenValid(Write(BuildModule(m.b)));
  ASSERT_NE(module, nullptr);
  // A spent budget costs only what was not yet walked: the first block keeps its string.
  EXPECT_EQ(module->ReadString(0, kAll), "Budget");
  // The first identifier of the last block, which the walk reaches only after the budget is spent.
  const uint32_t last = (blocks - 1) * 16;
  EXPECT_EQ(module->ReadString(last, kAll), "");
  EXPECT_EQ(WhyRead(*module, last), ResourceReason::kBudgetExceeded);
  EXPECT_EQ(FirstFault(*module), ResourceReason::kBudgetExceeded);
}

TEST(ResourceErrorText, NamesEachReasonAndWhereItWasFound) {
  std::vector<std::string> texts;
  // Covers the values from 0 to kLastResourceReason, so a reason added after it without moving
  // that constant would go unchecked.
  for (int r = 0; r <= static_cast<int>(kLastResourceReason); ++r) {
    texts.push_back(Describe(static_cast<ResourceReason>(r)));
  }
  std::sort(texts.begin(), texts.end());
  // Equal texts are neighbours once sorted, so adjacent_find meets any repeat.
  EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end()) << "two reasons read alike";
  // Block 2 covers (2 - 1) * 16 = 16 up to 31. With neither block nor offset, the text is the
  // reason alone, without brackets.
  EXPECT_EQ(Describe(ResourceError{ResourceReason::kTruncatedBlock, 2, 0x41c}),
            std::string(Describe(ResourceReason::kTruncatedBlock)) + " (identifiers 16-31, at file offset 0x41c)");
  EXPECT_EQ(Describe(ResourceError{ResourceReason::kNoStringTable, ResourceError::kNoBlock, ResourceError::kNoOffset}),
            Describe(ResourceReason::kNoStringTable));
}

}  // namespace
}  // namespace platform
}  // namespace lexo
