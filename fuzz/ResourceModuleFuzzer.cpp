// Feeds arbitrary bytes to the pack reader as the language pack and
// reads it in the three ways the library does: the whole pack at once
// (ReadAllStrings, the load), block by block (ReadStringBlock, the load when
// the pack cannot be read at once) and one string at a time (ReadString).
// Every way must give the same text for every identifier: each of every
// block present, each the library reads (from its own tables), and the edges
// of the identifier space. A text read must come with no error, and every
// error must have a text.
//
// The reader parses the bytes in memory through the same layers it reads a
// pack on disk with; only the byte source differs. The language preference
// is taken from the input, so runs are deterministic whatever the locale.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/StringSource.h"
#include "pe/ByteSource.h"
#include "pe/PeStringTable.h"
#include "tables/PackSchema.h"

namespace {

using lexo::platform::LanguagePreference;
using lexo::platform::MemoryByteSource;
using lexo::platform::PeStringTable;
using lexo::platform::ResourceError;
using Blocks = std::map<uint32_t, std::vector<std::string>>;

struct Target {
  std::vector<unsigned> ids = lexo::tables::PackIdentifiers();
};

void Check(bool condition) {
  if (!condition) std::abort();
}

// Each reason met in a run is described once: composing the text of every
// read would cost the run most of its time.
uint64_t g_described = 0;

void CheckDescribed(const ResourceError& error) {
  const uint64_t bit = uint64_t{1} << (static_cast<unsigned>(error.reason) % 64);
  if ((g_described & bit) != 0) return;
  g_described |= bit;
  Check(!lexo::platform::Describe(error).empty());
}

// A text never holds more than four bytes per character.
void CheckLength(const std::string& text, size_t max_chars) {
  if (max_chars < SIZE_MAX / 4) Check(text.size() <= 4 * max_chars);
}

// Reads string `id` alone and checks it against its block, as read by block
// and (when `all` is not null) as read with the whole pack.
void CheckString(const PeStringTable& module, uint32_t id, size_t max_chars, const std::vector<std::string>& block,
                 const Blocks* all) {
  ResourceError error;
  const std::string text = module.ReadString(id, max_chars, &error);
  CheckDescribed(error);
  CheckLength(text, max_chars);
  if (!text.empty()) Check(error.ok());
  Check(text == block[id % 16]);
  if (all != nullptr) {
    const auto it = all->find(id / 16);
    Check(it != all->end() ? text == it->second[id % 16] : text.empty());
  }
}

std::vector<std::string> ReadBlock(const PeStringTable& module, uint32_t id, size_t max_chars) {
  ResourceError error;
  std::vector<std::string> block = module.ReadStringBlock(id, max_chars, &error);
  CheckDescribed(error);
  Check(block.size() == 16);
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Target* const target = new Target;
  g_described = 0;

  // None, French, German with English, Italian with French: each reaches a
  // different step of the language choice.
  static const LanguagePreference kPreferences[] = {{0, 0}, {0x040C, 0x040C}, {0x0407, 0x0409}, {0x0410, 0x040C}};
  const LanguagePreference& languages = kPreferences[size == 0 ? 0 : data[size / 2] % 4];

  ResourceError error;
  std::unique_ptr<PeStringTable> module =
      PeStringTable::Open(std::make_unique<MemoryByteSource>(data, size), languages, &error);
  CheckDescribed(error);
  Check((module == nullptr) == !error.ok());
  if (module == nullptr) return 0;
  for (const ResourceError& fault : module->Faults()) {
    Check(!fault.ok());
    CheckDescribed(fault);
  }

  const size_t max_chars = lexo::kMaxStringChars;
  Blocks all;
  const bool whole = module->ReadAllStrings(max_chars, &all);
  if (!whole) Check(all.empty());
  const Blocks* all_or_null = whole ? &all : nullptr;

  // Every string of every block present.
  for (const auto& [key, strings] : all) {
    Check(key < 0x10000 / 16);
    Check(strings.size() == 16);
    Check(ReadBlock(*module, key * 16, max_chars) == strings);
    for (uint32_t i = 0; i < 16; ++i) CheckString(*module, key * 16 + i, max_chars, strings, all_or_null);
  }

  // Every string the library reads (those of the blocks present are done),
  // with each block read once.
  Blocks by_block;
  const std::vector<std::string> none(16);
  for (uint32_t id : target->ids) {
    if (whole) {
      if (all.count(id / 16) == 0) CheckString(*module, id, max_chars, none, nullptr);
      continue;
    }
    auto it = by_block.find(id / 16);
    if (it == by_block.end()) it = by_block.emplace(id / 16, ReadBlock(*module, id, max_chars)).first;
    CheckString(*module, id, max_chars, it->second, nullptr);
  }

  // The edges of the identifier space, and cuts inside a string.
  for (uint32_t id : {0u, 15u, 16u, 0xFFF0u, 0xFFFFu, 0x10000u, 0xFFFFFFFFu}) {
    for (size_t cut : {size_t{0}, size_t{1}, size_t{2}, max_chars, SIZE_MAX}) {
      const std::vector<std::string> block = ReadBlock(*module, id, cut);
      CheckString(*module, id, cut, block, nullptr);
      if (id > 0xFFFF || cut == 0) Check(block == std::vector<std::string>(16));
    }
  }
  return 0;
}
