#include "pe/ByteSource.h"

#include <cstring>
#include <utility>

namespace lexo {
namespace platform {

namespace {

// Small reads are served from a window of the source this large, aligned down.
constexpr uint64_t kWindowBytes = 32 * 1024;
constexpr uint64_t kWindowAlign = 4096;

}  // namespace

MemoryByteSource::MemoryByteSource(std::vector<unsigned char> bytes)
    : owned_(std::move(bytes)), data_(owned_.data()), size_(owned_.size()) {}

ResourceReason MemoryByteSource::Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got) const {
  if (got != nullptr) *got = 0;
  if (offset > size_ || n > size_ - offset) return ResourceReason::kPastEndOfFile;
  if (n > 0) std::memcpy(out, data_ + offset, static_cast<size_t>(n));
  if (got != nullptr) *got = n;
  return ResourceReason::kNone;
}

ResourceReason ByteSourceWindow::Read(uint64_t offset, uint64_t n, unsigned char* out) {
  const uint64_t size = source_.size();
  if (offset > size || n > size - offset) return ResourceReason::kPastEndOfFile;
  if (n <= kWindowBytes / 2 && !window_.Covers(offset, n)) {
    // Keeps what arrived of the window when the file shrank: the range asked
    // for may still lie within it.
    const uint64_t start = offset & ~(kWindowAlign - 1);
    const uint64_t left = size - start;
    const uint64_t want = left < kWindowBytes ? left : kWindowBytes;
    if (window_.data == nullptr || window_.size < want) window_.data.reset(new unsigned char[want]);
    window_.start = start;
    uint64_t got = 0;
    source_.Read(start, want, window_.data.get(), &got);
    window_.size = got;
  }
  if (window_.Covers(offset, n)) {
    if (n > 0) std::memcpy(out, window_.data.get() + (offset - window_.start), static_cast<size_t>(n));
    return ResourceReason::kNone;
  }
  return source_.Read(offset, n, out);
}

}  // namespace platform
}  // namespace lexo
