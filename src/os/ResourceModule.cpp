// The Linux form of the resource module: the layers of the reader put
// together. Open reads the headers and walks the resource tree once, through
// a window of the file, to locate each string block in the language chosen;
// every later read is one checked read of a block (or of the span of all of
// them) parsed in memory.

#include "os/ResourceModule.h"

#include <algorithm>
#include <utility>

#include "pe/PeImage.h"
#include "os/ResourceFile.h"
#include "pe/ResourceStringBlock.h"
#include "pe/ResourceTree.h"

namespace lexo {
namespace platform {

namespace {

// Largest span of string data read at once by ReadAllStrings.
constexpr uint64_t kMaxSpanBytes = 16u << 20;

void Set(ResourceError* error, ResourceReason reason, uint32_t block = ResourceError::kNoBlock,
         uint64_t offset = ResourceError::kNoOffset) {
  if (error != nullptr) *error = ResourceError{reason, block, offset};
}

// The bytes of one block as read: on the stack for the blocks of a real
// pack (a few hundred bytes each), on the heap beyond.
struct BlockBytes {
  unsigned char local[4096];
  std::vector<unsigned char> heap;
  const unsigned char* data = nullptr;
  uint64_t size = 0;
};

}  // namespace

struct ResourceModule::Impl {
  std::unique_ptr<ResourceFile> file;
  StringBlockIndex index;

  // The bytes of a block, as many as the file still gives (it may have
  // shrunk since it was opened). kFileChanged or kUnreadable when short.
  ResourceReason ReadBlock(const StringBlockLocation& block, BlockBytes* bytes) const {
    unsigned char* buf = bytes->local;
    if (block.size > sizeof(bytes->local)) {
      bytes->heap.resize(static_cast<size_t>(block.size));
      buf = bytes->heap.data();
    }
    const ResourceReason reason = file->Read(block.offset, block.size, buf, &bytes->size);
    bytes->data = buf;
    return reason;
  }

  // The block holding `id`, or null with the reason in *error.
  const StringBlockLocation* Locate(uint32_t id, ResourceError* error) const {
    if (id > 0xFFFF) {
      Set(error, ResourceReason::kIdOutOfRange);
      return nullptr;
    }
    const uint32_t number = id / kStringsPerBlock + 1;
    const StringBlockLocation* block = index.Find(number);
    if (block == nullptr && error != nullptr) *error = index.WhyMissing(number);
    return block;
  }
};

ResourceModule::ResourceModule(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ResourceModule::~ResourceModule() = default;

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, ModuleOpenError* error) {
  ResourceError full;
  std::unique_ptr<ResourceModule> module = Open(path, &full);
  if (error != nullptr) *error = OpenErrorOf(full.reason);
  return module;
}

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, ResourceError* error) {
  return Open(path, LanguagePreference::FromEnvironment(), error);
}

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, const LanguagePreference& languages,
                                                     ResourceError* error) {
  ResourceError ignored;
  if (error == nullptr) error = &ignored;
  *error = ResourceError{};
  try {
    auto impl = std::make_unique<Impl>();
    impl->file = ResourceFile::Open(path, &error->reason);
    if (impl->file == nullptr) return nullptr;
    // The window and the section table serve the walk only.
    ResourceFileWindow window(*impl->file);
    PeImage image;
    *error = image.Parse(window);
    if (!error->ok()) return nullptr;
    impl->index = IndexStringBlocks(window, image, languages);
    return std::unique_ptr<ResourceModule>(new ResourceModule(std::move(impl)));
  } catch (...) {
    Set(error, ResourceReason::kUnreadable);
    return nullptr;
  }
}

std::string ResourceModule::ReadString(uint32_t id, size_t max_chars, ResourceError* error) const {
  Set(error, ResourceReason::kNone);
  try {
    const StringBlockLocation* block = impl_->Locate(id, error);
    if (block == nullptr || max_chars == 0) return std::string();
    BlockBytes bytes;
    const ResourceReason read = impl_->ReadBlock(*block, &bytes);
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

std::vector<std::string> ResourceModule::ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error) const {
  Set(error, ResourceReason::kNone);
  std::vector<std::string> strings(kStringsPerBlock);
  try {
    const StringBlockLocation* block = impl_->Locate(id, error);
    if (block == nullptr || max_chars == 0) return strings;
    BlockBytes bytes;
    const ResourceReason read = impl_->ReadBlock(*block, &bytes);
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

bool ResourceModule::ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const {
  try {
    blocks->clear();
    const std::vector<StringBlockLocation>& located = impl_->index.blocks;
    if (max_chars == 0 || located.empty()) return true;
    uint64_t start = UINT64_MAX;
    uint64_t end = 0;
    for (const StringBlockLocation& block : located) {
      if (block.offset < start) start = block.offset;
      // Blocks lie within the file as it was opened: no wrap.
      if (block.offset + block.size > end) end = block.offset + block.size;
    }
    if (end - start > kMaxSpanBytes) return false;
    std::vector<unsigned char> span(static_cast<size_t>(end - start));
    if (impl_->file->Read(start, span.size(), span.data()) != ResourceReason::kNone) return false;
    for (const StringBlockLocation& block : located) {
      ParseStringBlock(span.data() + (block.offset - start), block.size, max_chars, &(*blocks)[block.number - 1]);
    }
    return true;
  } catch (...) {
    blocks->clear();
    return false;
  }
}

std::vector<ResourceError> ResourceModule::Faults() const { return impl_->index.faults; }

std::vector<uint16_t> ResourceModule::Languages() const {
  std::vector<uint16_t> languages;
  for (const StringBlockLocation& block : impl_->index.blocks) {
    if (std::find(languages.begin(), languages.end(), block.language) == languages.end()) {
      languages.push_back(block.language);
    }
  }
  return languages;
}

}  // namespace platform
}  // namespace lexo
