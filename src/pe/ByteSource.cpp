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

bool ByteSourceWindow::Covers(uint64_t offset, uint64_t n) const {
  return offset >= start_ && offset - start_ <= window_.size() && n <= window_.size() - (offset - start_);
}

ResourceReason ByteSourceWindow::Read(uint64_t offset, uint64_t n, unsigned char* out) {
  const uint64_t size = source_.size();
  if (offset > size || n > size - offset) return ResourceReason::kPastEndOfFile;
  if (n <= kWindowBytes / 2 && !Covers(offset, n)) {
    // Keeps what arrived of the window when the file shrank: the range asked
    // for may still lie within it.
    start_ = offset & ~(kWindowAlign - 1);
    const uint64_t left = size - start_;
    window_.resize(static_cast<size_t>(left < kWindowBytes ? left : kWindowBytes));
    uint64_t got = 0;
    source_.Read(start_, window_.size(), window_.data(), &got);
    window_.resize(static_cast<size_t>(got));
  }
  if (Covers(offset, n)) {
    if (n > 0) std::memcpy(out, window_.data() + (offset - start_), static_cast<size_t>(n));
    return ResourceReason::kNone;
  }
  return source_.Read(offset, n, out);
}

}  // namespace platform
}  // namespace lexo
