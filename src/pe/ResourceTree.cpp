#include "pe/ResourceTree.h"

#include <algorithm>

#include "pe/ResourceBytes.h"
#include "pe/ResourceStringBlock.h"

namespace lexo {
namespace platform {

namespace {

constexpr uint64_t kDirectorySize = 16;
constexpr uint64_t kEntrySize = 8;
constexpr uint64_t kDataEntrySize = 16;
constexpr uint32_t kHighBit = 0x80000000u;
constexpr uint32_t kStringType = 6;
// String identifiers are 16-bit, so blocks run from 1 to 0x10000 / 16.
constexpr uint32_t kMaxBlock = 0x10000 / 16;

// One directory entry: an integer id (or the high bit set for a named
// entry), and a subdirectory (high bit) or data entry offset.
struct Entry {
  uint32_t name;
  uint32_t target;
};

bool IsDirectory(const Entry& e) { return (e.target & kHighBit) != 0; }
uint32_t Offset(const Entry& e) { return e.target & ~kHighBit; }

class Walk {
 public:
  Walk(ByteSourceWindow& file, const PeImage& image, const LanguagePreference& languages, uint64_t budget,
       StringBlockIndex* index)
      : file_(file), image_(image), languages_(languages), budget_(budget), index_(*index) {}

  void Run() {
    const uint32_t rva = image_.resource_rva();
    if (rva == 0) return Lose(ResourceReason::kNoResourceSection, ResourceError::kNoOffset);
    uint64_t available = 0;
    if (!image_.MapRva(rva, &base_, &available))
      return Lose(ResourceReason::kUnmappedAddress, ResourceError::kNoOffset);
    end_ = base_ + available;

    std::vector<Entry> types;
    if (!ReadDirectory(0, ResourceError::kNoBlock, &types)) return Lost();
    const auto type = std::find_if(types.begin(), types.end(), [](const Entry& e) { return e.name == kStringType; });
    if (type == types.end()) return Lose(ResourceReason::kNoStringTable, base_);
    if (!IsDirectory(*type)) return Lose(ResourceReason::kWrongEntryKind, base_);
    names_dir_ = Offset(*type);
    if (names_dir_ == 0) return Lose(ResourceReason::kTreeLoop, base_);

    std::vector<Entry> names;
    const size_t faults = index_.faults.size();
    if (!ReadDirectory(names_dir_, ResourceError::kNoBlock, &names)) return Lost();
    // Entries cut from the block list may have been any block's.
    if (index_.faults.size() != faults) Lost();
    std::vector<bool> seen(kMaxBlock + 1);
    index_.blocks.reserve(names.size());
    for (const Entry& e : names) {
      // A named entry or a number past the identifiers can never be asked for.
      if ((e.name & kHighBit) != 0 || e.name == 0 || e.name > kMaxBlock) continue;
      if (seen[e.name]) continue;
      seen[e.name] = true;
      if (!IsDirectory(e)) {
        Fault(ResourceReason::kWrongEntryKind, e.name, base_ + names_dir_);
        continue;
      }
      IndexBlock(e.name, Offset(e));
    }
    std::sort(index_.blocks.begin(), index_.blocks.end(),
              [](const StringBlockLocation& a, const StringBlockLocation& b) { return a.number < b.number; });
  }

 private:
  void Fault(ResourceReason reason, uint32_t block, uint64_t offset) {
    index_.faults.push_back(ResourceError{reason, block, offset});
  }
  // A fault of the whole module that may have cost any block.
  void Lose(ResourceReason reason, uint64_t offset) {
    Fault(reason, ResourceError::kNoBlock, offset);
    Lost();
  }
  void Lost() {
    if (index_.lost.ok()) index_.lost = index_.faults.back();
  }

  // Reads the entries of the directory at `dir` (relative to the tree's
  // base): as many as it claims, the section holds and the budget allows.
  // False (with the fault) when it has none to give.
  bool ReadDirectory(uint32_t dir, uint32_t block, std::vector<Entry>* entries) {
    entries->clear();
    const uint64_t at = base_ + dir;
    if (at >= end_ || end_ - at < kDirectorySize) {
      Fault(ResourceReason::kTreeOutOfBounds, block, at);
      return false;
    }
    unsigned char header[kDirectorySize];
    if (!Read(at, sizeof(header), header, block)) return false;
    uint64_t count = uint64_t{Le16(header + 12)} + Le16(header + 14);
    const uint64_t room = (end_ - at - kDirectorySize) / kEntrySize;
    if (count > room) {
      Fault(ResourceReason::kTreeOutOfBounds, block, at);
      count = room;
    }
    if (count > budget_) {
      Fault(ResourceReason::kBudgetExceeded, block, at);
      count = budget_;
      if (count == 0) return false;
    }
    budget_ -= count;
    if (count == 0) return true;
    std::vector<unsigned char>& raw = raw_;
    raw.resize(static_cast<size_t>(count * kEntrySize));
    if (!Read(at + kDirectorySize, raw.size(), raw.data(), block)) return false;
    entries->reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
      const unsigned char* e = raw.data() + i * kEntrySize;
      entries->push_back(Entry{Le32(e), Le32(e + 4)});
    }
    return true;
  }

  bool Read(uint64_t at, uint64_t n, unsigned char* out, uint32_t block) {
    ResourceReason reason = file_.Read(at, n, out);
    if (reason == ResourceReason::kNone) return true;
    // The tree lies within the file as it was opened; a read past its end
    // can only come of a section that claims more than the file holds.
    if (reason == ResourceReason::kPastEndOfFile) reason = ResourceReason::kTreeOutOfBounds;
    Fault(reason, block, at);
    return false;
  }

  // Chooses the block's language as the system loader does and locates its
  // data.
  void IndexBlock(uint32_t number, uint32_t language_dir) {
    if (language_dir == 0 || language_dir == names_dir_) {
      return Fault(ResourceReason::kTreeLoop, number, base_ + language_dir);
    }
    // The lists of one block, kept from block to block for their room.
    std::vector<Entry>& entries = entries_;
    if (!ReadDirectory(language_dir, number, &entries)) return;
    // Languages are never named, and a subdirectory here is malformed.
    std::vector<uint16_t>& languages = block_languages_;
    std::vector<uint32_t>& targets = targets_;
    languages.clear();
    targets.clear();
    bool malformed = false;
    for (const Entry& e : entries) {
      if ((e.name & kHighBit) != 0 || e.name > 0xFFFF || IsDirectory(e)) {
        malformed = malformed || IsDirectory(e);
        continue;
      }
      languages.push_back(static_cast<uint16_t>(e.name));
      targets.push_back(e.target);
    }
    if (languages.empty()) {
      return Fault(malformed ? ResourceReason::kWrongEntryKind : ResourceReason::kNoLanguage, number,
                   base_ + language_dir);
    }
    const size_t chosen = ChooseLanguage(languages.data(), languages.size(), languages_);
    StringBlockLocation location{number, languages[chosen], 0, 0};
    if (ReadDataEntry(targets[chosen], &location)) index_.blocks.push_back(location);
  }

  // Resolves the data entry at `offset` (relative to the tree's base) to the
  // bytes of the block.
  bool ReadDataEntry(uint32_t offset, StringBlockLocation* location) {
    const uint64_t at = base_ + offset;
    if (at >= end_ || end_ - at < kDataEntrySize) {
      Fault(ResourceReason::kTreeOutOfBounds, location->number, at);
      return false;
    }
    unsigned char raw[kDataEntrySize];
    if (!Read(at, sizeof(raw), raw, location->number)) return false;
    uint64_t available = 0;
    if (!image_.MapRva(Le32(raw), &location->offset, &available)) {
      Fault(ResourceReason::kUnmappedAddress, location->number, at);
      return false;
    }
    uint64_t size = Le32(raw + 4);
    // Nothing past the longest well-formed block is ever read.
    if (size > kMaxBlockBytes) size = kMaxBlockBytes;
    if (size > available) {
      Fault(ResourceReason::kBlockPastSection, location->number, at);
      size = available;
    }
    location->size = size;
    return true;
  }

  ByteSourceWindow& file_;
  const PeImage& image_;
  const LanguagePreference& languages_;
  uint64_t budget_;
  StringBlockIndex& index_;
  // Bounds of the resource section as file offsets: tree offsets are relative
  // to base_ and must stay below end_.
  uint64_t base_ = 0;
  uint64_t end_ = 0;
  uint32_t names_dir_ = 0;
  // Room reused by every directory read and every block.
  std::vector<unsigned char> raw_;
  std::vector<Entry> entries_;
  std::vector<uint16_t> block_languages_;
  std::vector<uint32_t> targets_;
};

}  // namespace

const StringBlockLocation* StringBlockIndex::Find(uint32_t number) const {
  const auto it = std::lower_bound(blocks.begin(), blocks.end(), number,
                                   [](const StringBlockLocation& b, uint32_t n) { return b.number < n; });
  return it != blocks.end() && it->number == number ? &*it : nullptr;
}

ResourceError StringBlockIndex::WhyMissing(uint32_t number) const {
  for (const ResourceError& fault : faults) {
    if (fault.block == number && fault.reason != ResourceReason::kBlockPastSection) return fault;
  }
  if (!lost.ok()) return lost;
  return ResourceError{ResourceReason::kNoSuchBlock, number, ResourceError::kNoOffset};
}

StringBlockIndex IndexStringBlocks(ByteSourceWindow& file, const PeImage& image, const LanguagePreference& languages,
                                   uint64_t entry_budget) {
  StringBlockIndex index;
  Walk(file, image, languages, entry_budget, &index).Run();
  return index;
}

}  // namespace platform
}  // namespace lexo
