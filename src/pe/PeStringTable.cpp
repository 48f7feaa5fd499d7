// The layers of the reader put together. Open reads the headers and walks
// the resource tree once, through a window of the source, to locate each
// string block in the language chosen; every later read is one checked read
// of a block (or of the span of all of them) parsed in memory.

#include "pe/PeStringTable.h"

#include <algorithm>
#include <utility>

#include "pe/PeImage.h"
#include "pe/ResourceStringBlock.h"

namespace lexo {
namespace platform {

namespace {

// Largest span of string data read at once by ReadAllStrings.
constexpr uint64_t kMaxSpanBytes = 16u << 20;

void Set(ResourceError* error, ResourceReason reason, uint32_t block = ResourceError::kNoBlock,
         uint64_t offset = ResourceError::kNoOffset) {
  if (error != nullptr) *error = ResourceError{reason, block, offset};
}

}  // namespace

// The bytes of one block as read: on the stack for the blocks of a real
// pack (a few hundred bytes each), on the heap beyond.
struct PeStringTable::BlockBytes {
  unsigned char local[4096];
  std::vector<unsigned char> heap;
  const unsigned char* data = nullptr;
  uint64_t size = 0;
};

std::unique_ptr<PeStringTable> PeStringTable::Open(std::unique_ptr<ByteSource> source,
                                                   const LanguagePreference& languages, ResourceError* error) {
  ResourceError ignored;
  if (error == nullptr) error = &ignored;
  *error = ResourceError{};
  try {
    std::unique_ptr<PeStringTable> table(new PeStringTable());
    table->source_ = std::move(source);
    // The section table serves the walk only; the window's bytes are kept
    // where they hold every block.
    ByteSourceWindow window(*table->source_, table->source_->TakeHead());
    PeImage image;
    *error = image.Parse(window);
    if (!error->ok()) return nullptr;
    table->index_ = IndexStringBlocks(window, image, languages);
    uint64_t start = UINT64_MAX;
    uint64_t end = 0;
    for (const StringBlockLocation& block : table->index_.blocks) {
      if (block.offset < start) start = block.offset;
      // Blocks lie within the source as it was opened: no wrap.
      if (block.offset + block.size > end) end = block.offset + block.size;
    }
    if (end > 0) {
      table->span_start_ = start;
      table->span_end_ = end;
      HeldBytes walked = window.Release();
      if (walked.Covers(start, end - start)) table->KeepWalked(std::move(walked));
    }
    return table;
  } catch (...) {
    Set(error, ResourceReason::kUnreadable);
    return nullptr;
  }
}

void PeStringTable::KeepWalked(HeldBytes walked) {
  const std::vector<StringBlockLocation>& blocks = index_.blocks;
  // Blocks are by ascending number, at most one per number: 4096 at most.
  firstNumber_ = blocks.front().number;
  std::vector<uint16_t> blockAt(blocks.back().number - firstNumber_ + 1, 0);
  std::vector<uint32_t> stringAt(blocks.size() * kStringsPerBlock);
  for (size_t b = 0; b < blocks.size(); ++b) {
    const uint64_t at = blocks[b].offset - walked.start;
    blockAt[blocks[b].number - firstNumber_] = static_cast<uint16_t>(b + 1);
    uint32_t* starts = &stringAt[b * kStringsPerBlock];
    LocateBlockStrings(walked.data.get() + at, blocks[b].size, starts);
    // Within the bytes kept, which are far smaller than 4 GB.
    for (uint32_t i = 0; i < kStringsPerBlock; ++i) {
      if (starts[i] != kNoString) starts[i] += static_cast<uint32_t>(at);
    }
  }
  walked_ = std::move(walked);
  stringAt_.swap(stringAt);
  blockAt_.swap(blockAt);
}

// The bytes of a block, as many as the source still gives (a file may have
// shrunk since it was opened). kFileChanged or kUnreadable when short.
ResourceReason PeStringTable::ReadBlock(const StringBlockLocation& block, BlockBytes* bytes) const {
  unsigned char* buf = bytes->local;
  if (block.size > sizeof(bytes->local)) {
    bytes->heap.resize(static_cast<size_t>(block.size));
    buf = bytes->heap.data();
  }
  const ResourceReason reason = source_->Read(block.offset, block.size, buf, &bytes->size);
  bytes->data = buf;
  return reason;
}

// The block holding `id`, or null with the reason in *error.
const StringBlockLocation* PeStringTable::Locate(uint32_t id, ResourceError* error) const {
  if (id > 0xFFFF) {
    Set(error, ResourceReason::kIdOutOfRange);
    return nullptr;
  }
  const uint32_t number = id / kStringsPerBlock + 1;
  const StringBlockLocation* block = index_.Find(number);
  if (block == nullptr && error != nullptr) *error = index_.WhyMissing(number);
  return block;
}

std::string PeStringTable::ReadString(uint32_t id, size_t max_chars, ResourceError* error) const {
  Set(error, ResourceReason::kNone);
  try {
    const StringBlockLocation* block = Locate(id, error);
    if (block == nullptr || max_chars == 0) return std::string();
    BlockBytes bytes;
    const ResourceReason read = ReadBlock(*block, &bytes);
    std::string text;
    const ResourceReason parsed = ReadBlockString(bytes.data, bytes.size, id % kStringsPerBlock, max_chars, &text);
    if (parsed != ResourceReason::kNone) {
      // A string cut by a short read is the file's fault, not the block's.
      Set(error, bytes.size < block->size ? read : parsed, block->number, block->offset);
    }
    return text;
  } catch (...) {
    Set(error, ResourceReason::kUnreadable);
    return std::string();
  }
}

std::vector<std::string> PeStringTable::ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error) const {
  Set(error, ResourceReason::kNone);
  std::vector<std::string> strings(kStringsPerBlock);
  try {
    const StringBlockLocation* block = Locate(id, error);
    if (block == nullptr || max_chars == 0) return strings;
    BlockBytes bytes;
    const ResourceReason read = ReadBlock(*block, &bytes);
    const ResourceReason parsed = ParseStringBlock(bytes.data, bytes.size, max_chars, &strings);
    if (parsed != ResourceReason::kNone) {
      Set(error, bytes.size < block->size ? read : parsed, block->number, block->offset);
    }
    return strings;
  } catch (...) {
    Set(error, ResourceReason::kUnreadable);
    return std::vector<std::string>(kStringsPerBlock);
  }
}

bool PeStringTable::ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const {
  try {
    blocks->clear();
    const std::vector<StringBlockLocation>& located = index_.blocks;
    if (max_chars == 0 || located.empty()) return true;
    const uint64_t start = span_start_;
    const uint64_t size = span_end_ - span_start_;
    if (size > kMaxSpanBytes) return false;
    const unsigned char* span = nullptr;
    std::unique_ptr<unsigned char[]> read;
    if (walked_.Covers(start, size)) {
      span = walked_.data.get() + (start - walked_.start);
    } else {
      read.reset(new unsigned char[static_cast<size_t>(size)]);
      if (source_->Read(start, size, read.get()) != ResourceReason::kNone) return false;
      span = read.get();
    }
    for (const StringBlockLocation& block : located) {
      ParseStringBlock(span + (block.offset - start), block.size, max_chars, &(*blocks)[block.number - 1]);
    }
    return true;
  } catch (...) {
    blocks->clear();
    return false;
  }
}

std::string PeStringTable::ReadOpenedString(uint32_t id, size_t max_chars) const {
  const uint32_t number = id / kStringsPerBlock + 1;
  if (walked_.data == nullptr || id > 0xFFFF || max_chars == 0 || number < firstNumber_ ||
      number - firstNumber_ >= blockAt_.size()) {
    return std::string();
  }
  const uint32_t block = blockAt_[number - firstNumber_];
  const uint32_t at =
      block == 0 ? kNoString : stringAt_[(block - 1) * size_t{kStringsPerBlock} + id % kStringsPerBlock];
  return at == kNoString ? std::string() : DecodeBlockString(walked_.data.get() + at, max_chars);
}

void PeStringTable::DropOpenedStrings() noexcept {
  walked_ = HeldBytes();
  std::vector<uint32_t>().swap(stringAt_);
  std::vector<uint16_t>().swap(blockAt_);
}

std::vector<uint16_t> PeStringTable::Languages() const {
  std::vector<uint16_t> languages;
  for (const StringBlockLocation& block : index_.blocks) {
    if (std::find(languages.begin(), languages.end(), block.language) == languages.end()) {
      languages.push_back(block.language);
    }
  }
  return languages;
}

}  // namespace platform
}  // namespace lexo
