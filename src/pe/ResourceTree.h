// The third layer of the pack reader: the walk of the resource tree (type
// RT_STRING, then one directory entry per block, then its languages) that
// finds where each string block lies in the file.
//
// The walk has a fixed depth, refuses a directory that refers to itself or to
// one above it, and examines at most a budget of directory entries across
// the tree, so a crafted tree can make it neither loop nor slow.

#ifndef LEXO_PLATFORM_RESOURCE_TREE_H_
#define LEXO_PLATFORM_RESOURCE_TREE_H_

#include <cstdint>
#include <vector>

#include "pe/ByteSource.h"
#include "pe/PeImage.h"
#include "pe/ResourceError.h"
#include "pe/ResourceLanguage.h"

namespace lexo {
namespace platform {

// Where a string block's bytes lie in the file.
struct StringBlockLocation {
  uint32_t number;  // first identifier / 16 + 1
  uint16_t language;
  uint64_t offset;
  uint64_t size;  // within the file and its section
};

struct StringBlockIndex {
  // By ascending number, one per block.
  std::vector<StringBlockLocation> blocks;
  // What the walk met, in the order met: for the whole module (no block) or
  // for one block. Each cost the strings it concerns, except
  // kBlockPastSection, whose block is read up to the end of its section.
  std::vector<ResourceError> faults;
  // The first fault of the whole module that may have cost any block (the
  // walk stopped, or entries of the block list were cut); ok() otherwise.
  ResourceError lost;

  const StringBlockLocation* Find(uint32_t number) const;
  // The fault that kept block `number` out of the index: its own, else the
  // fault that may have cost any block; kNoSuchBlock when there is none.
  ResourceError WhyMissing(uint32_t number) const;
};

// Directory entries the walk examines across the whole tree. A real pack
// needs a few thousand.
constexpr uint64_t kTreeEntryBudget = 1u << 20;

StringBlockIndex IndexStringBlocks(ByteSourceWindow& file, const PeImage& image, const LanguagePreference& languages,
                                   uint64_t entry_budget = kTreeEntryBudget);

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_RESOURCE_TREE_H_
