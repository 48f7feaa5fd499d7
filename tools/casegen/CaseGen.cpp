// Writes the case table of the Linux text rules (src/text/CaseTable.h) as
// a C++ source file, from utf8proc's simple case mappings. Run at build time
// on the build machine; the library then answers as utf8proc does without
// linking it.
//
// The rules it records: ASCII folds A-Z to a-z and upper-cases a-z to A-Z;
// any other code point folds to utf8proc_tolower(utf8proc_toupper(cp)) and
// upper-cases to utf8proc_toupper(cp). Surrogates are never decoded (they are
// not valid UTF-8) and stay unchanged.
//
// Usage: lexo_casegen OUTPUT.cpp

#include <utf8proc.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "text/CaseTable.h"

namespace {

using lexo::text::kCaseBlockMask;
using lexo::text::kCaseBlockShift;

constexpr int32_t kCodePoints = 0x110000;
constexpr uint32_t kBlockSize = 1u << kCaseBlockShift;

struct Mapping {
  int32_t fold;
  int32_t upper;
};

bool IsScalarValue(int32_t cp) { return cp >= 0 && cp < kCodePoints && !(cp >= 0xD800 && cp <= 0xDFFF); }

Mapping MappingOf(int32_t cp) {
  if (cp < 0x80) {
    const int32_t fold = (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
    const int32_t upper = (cp >= 'a' && cp <= 'z') ? cp - ('a' - 'A') : cp;
    return {fold, upper};
  }
  if (cp >= 0xD800 && cp <= 0xDFFF) return {cp, cp};
  return {utf8proc_tolower(utf8proc_toupper(cp)), utf8proc_toupper(cp)};
}

struct Table {
  uint32_t limit = 0;
  std::vector<uint8_t> blockOf;
  std::vector<uint8_t> entries;
  std::vector<std::pair<int32_t, int32_t>> deltas;
  std::vector<uint8_t> foldTwoByte;   // kFoldTwoByte
  std::vector<uint8_t> upperTwoByte;  // kUpperTwoByte
};

// The folds and upper-case forms of the two-byte characters (CaseTable.h):
// each form's two bytes, or 0 0 where it is not two bytes long, and below
// U+0080.
void BuildTwoByte(Table& table) {
  constexpr auto end = static_cast<int32_t>(lexo::text::kTwoByteEnd);
  const auto put = [](std::vector<uint8_t>& bytes, int32_t cp, int32_t mapped) {
    const bool two = cp >= 0x80 && mapped >= 0x80 && mapped < end;
    bytes.push_back(two ? static_cast<uint8_t>(0xC0 | (mapped >> 6)) : 0);
    bytes.push_back(two ? static_cast<uint8_t>(0x80 | (mapped & 0x3F)) : 0);
  };
  for (int32_t cp = 0; cp < end; ++cp) {
    put(table.foldTwoByte, cp, MappingOf(cp).fold);
    put(table.upperTwoByte, cp, MappingOf(cp).upper);
  }
}

// Fails (with a message) when the mappings do not fit the layout of the
// header: at most 256 distinct deltas and 256 distinct blocks.
bool Build(Table& table) {
  std::vector<uint8_t> deltaOf(kCodePoints);
  std::map<std::pair<int32_t, int32_t>, size_t> deltaIndex{{{0, 0}, 0}};
  table.deltas.assign(1, {0, 0});
  int32_t last = -1;
  for (int32_t cp = 0; cp < kCodePoints; ++cp) {
    const Mapping m = MappingOf(cp);
    if ((m.fold != cp || m.upper != cp) && !(IsScalarValue(m.fold) && IsScalarValue(m.upper))) {
      std::fprintf(stderr, "lexo_casegen: U+%04X maps outside the scalar values\n", static_cast<unsigned>(cp));
      return false;
    }
    const std::pair<int32_t, int32_t> delta{m.fold - cp, m.upper - cp};
    const auto it = deltaIndex.emplace(delta, table.deltas.size()).first;
    if (it->second == table.deltas.size()) table.deltas.push_back(delta);
    if (it->second > 0xFF) {
      std::fprintf(stderr, "lexo_casegen: more than 256 distinct case deltas\n");
      return false;
    }
    deltaOf[static_cast<size_t>(cp)] = static_cast<uint8_t>(it->second);
    if (it->second != 0) last = cp;
  }
  table.limit = static_cast<uint32_t>(((last >> kCaseBlockShift) + 1)) << kCaseBlockShift;

  std::map<std::vector<uint8_t>, size_t> blockIndex;
  for (uint32_t start = 0; start < table.limit; start += kBlockSize) {
    std::vector<uint8_t> block(deltaOf.begin() + start, deltaOf.begin() + start + kBlockSize);
    const size_t next = blockIndex.size();
    const auto it = blockIndex.emplace(block, next).first;
    if (it->second == next) table.entries.insert(table.entries.end(), block.begin(), block.end());
    if (it->second > 0xFF) {
      std::fprintf(stderr, "lexo_casegen: more than 256 distinct blocks\n");
      return false;
    }
    table.blockOf.push_back(static_cast<uint8_t>(it->second));
  }

  // The lookup of the header, over the table just built, gives every mapping.
  for (int32_t cp = 0; cp < kCodePoints; ++cp) {
    const uint32_t u = static_cast<uint32_t>(cp);
    std::pair<int32_t, int32_t> delta{0, 0};
    if (u < table.limit) {
      delta =
          table.deltas[table.entries[(table.blockOf[u >> kCaseBlockShift] << kCaseBlockShift) | (u & kCaseBlockMask)]];
    }
    const Mapping m = MappingOf(cp);
    if (cp + delta.first != m.fold || cp + delta.second != m.upper) {
      std::fprintf(stderr, "lexo_casegen: table disagrees at U+%04X\n", static_cast<unsigned>(cp));
      return false;
    }
  }
  BuildTwoByte(table);
  return true;
}

void WriteBytes(std::FILE* out, const char* name, const std::vector<uint8_t>& bytes) {
  std::fprintf(out, "extern const uint8_t %s[] = {", name);
  for (size_t i = 0; i < bytes.size(); ++i) std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n  " : "", bytes[i]);
  std::fprintf(out, "\n};\n\n");
}

bool Write(const Table& table, const char* path) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) {
    std::perror(path);
    return false;
  }
  std::fprintf(out,
               "// Generated by lexo_casegen (tools/casegen) from utf8proc %s, Unicode %s.\n"
               "// Do not edit: the build writes it again.\n\n"
               "#include \"text/CaseTable.h\"\n\n"
               "namespace lexo {\nnamespace text {\n\n",
               utf8proc_version(), utf8proc_unicode_version());
  std::fprintf(out, "extern const uint32_t kCaseLimit = 0x%X;\n\n", table.limit);
  WriteBytes(out, "kCaseBlockOf", table.blockOf);
  WriteBytes(out, "kCaseEntries", table.entries);
  WriteBytes(out, "kFoldTwoByte", table.foldTwoByte);
  WriteBytes(out, "kUpperTwoByte", table.upperTwoByte);
  std::fprintf(out, "extern const CaseDelta kCaseDeltas[] = {");
  for (size_t i = 0; i < table.deltas.size(); ++i) {
    std::fprintf(out, "%s{%d, %d},", i % 6 == 0 ? "\n  " : " ", table.deltas[i].first, table.deltas[i].second);
  }
  std::fprintf(out, "\n};\n\n}  // namespace text\n}  // namespace lexo\n");
  const bool ok = std::ferror(out) == 0;
  return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lexo_casegen OUTPUT.cpp\n");
    return 2;
  }
  Table table;
  if (!Build(table)) return 1;
  if (!Write(table, argv[1])) {
    std::remove(argv[1]);
    return 1;
  }
  const size_t bytes = sizeof(uint32_t) + table.blockOf.size() + table.entries.size() +
                       table.deltas.size() * sizeof(lexo::text::CaseDelta) + table.foldTwoByte.size() +
                       table.upperTwoByte.size();
  std::printf("Case table: %zu blocks of %u code points below U+%04X, %zu deltas, %zu bytes\n",
              table.entries.size() / kBlockSize, kBlockSize, table.limit, table.deltas.size(), bytes);
  return 0;
}
