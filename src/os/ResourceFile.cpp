// The pack's file on every system: the checks around the system's open and
// read.

#include "os/ResourceFile.h"

#include <utility>

namespace lexo {
namespace platform {

namespace {

// Largest single system call.
constexpr uint64_t kMaxChunk = 1u << 30;
// The head read on opening: the whole file up to this size.
constexpr uint64_t kHeadBytes = 1u << 20;

}  // namespace

std::unique_ptr<ResourceFile> ResourceFile::Open(const std::string& path, ResourceReason* reason) {
  // Made first, so that the file is never left open.
  std::unique_ptr<ResourceFile> file(new ResourceFile());
  *reason = file->OpenRegular(path);
  if (*reason != ResourceReason::kNone) return nullptr;
  if (file->size() == 0) return file;
  // The head, read now, also tells a file that cannot be read at all from
  // one that is not a module: where it fails, its first byte decides.
  HeldBytes head;
  const uint64_t want = file->size() < kHeadBytes ? file->size() : kHeadBytes;
  head.data.reset(new unsigned char[want]);
  if (file->Read(0, want, head.data.get(), &head.size) != ResourceReason::kUnreadable) {
    file->head_ = std::move(head);
    return file;
  }
  unsigned char probe;
  if (file->Read(0, 1, &probe) == ResourceReason::kUnreadable) {
    *reason = ResourceReason::kUnreadable;
    return nullptr;
  }
  return file;
}

ResourceReason ResourceFile::Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got) const {
  uint64_t done = 0;
  if (got != nullptr) *got = 0;
  if (offset > size_ || n > size_ - offset) return ResourceReason::kPastEndOfFile;
  while (done < n) {
    const uint64_t left = n - done;
    uint64_t arrived = 0;
    if (!ReadAt(offset + done, left < kMaxChunk ? left : kMaxChunk, out + done, &arrived)) {
      if (got != nullptr) *got = done;
      return ResourceReason::kUnreadable;
    }
    if (arrived == 0) break;
    done += arrived;
  }
  if (got != nullptr) *got = done;
  return done == n ? ResourceReason::kNone : ResourceReason::kFileChanged;
}

}  // namespace platform
}  // namespace lexo
