#include "os/ResourceFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace lexo {
namespace platform {

namespace {

// Largest single system call.
constexpr uint64_t kMaxChunk = 1u << 30;

}  // namespace

std::unique_ptr<ResourceFile> ResourceFile::Open(const std::string& path, ResourceReason* reason) {
  // Made first, so that the descriptor is never left open.
  std::unique_ptr<ResourceFile> file(new ResourceFile());
  // O_NONBLOCK keeps a FIFO (or a device) from blocking the open itself.
  file->fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file->fd_ < 0) {
    switch (errno) {
      case ENOENT:
      case ENOTDIR:
      case ENAMETOOLONG:
      case ELOOP:
        *reason = ResourceReason::kNotFound;
        break;
      case ENXIO:  // a socket, or a device without a driver
      case ENODEV:
      case EISDIR:
        *reason = ResourceReason::kNotRegularFile;
        break;
      default:
        *reason = ResourceReason::kUnreadable;
        break;
    }
    return nullptr;
  }
  struct stat st;
  if (fstat(file->fd_, &st) != 0) {
    *reason = ResourceReason::kUnreadable;
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    *reason = ResourceReason::kNotRegularFile;
    return nullptr;
  }
  file->size_ = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  // Tells a file that cannot be read at all from one that is not a module.
  unsigned char probe;
  if (file->size() > 0 && file->Read(0, 1, &probe) == ResourceReason::kUnreadable) {
    *reason = ResourceReason::kUnreadable;
    return nullptr;
  }
  *reason = ResourceReason::kNone;
  return file;
}

ResourceFile::~ResourceFile() {
  if (fd_ >= 0) close(fd_);
}

ResourceReason ResourceFile::Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got) const {
  uint64_t done = 0;
  if (got != nullptr) *got = 0;
  if (offset > size_ || n > size_ - offset) return ResourceReason::kPastEndOfFile;
  while (done < n) {
    const uint64_t left = n - done;
    const size_t chunk = static_cast<size_t>(left < kMaxChunk ? left : kMaxChunk);
    const ssize_t r = pread(fd_, out + done, chunk, static_cast<off_t>(offset + done));
    if (r < 0) {
      if (errno == EINTR) continue;
      if (got != nullptr) *got = done;
      return ResourceReason::kUnreadable;
    }
    if (r == 0) break;
    done += static_cast<uint64_t>(r);
  }
  if (got != nullptr) *got = done;
  return done == n ? ResourceReason::kNone : ResourceReason::kFileChanged;
}

}  // namespace platform
}  // namespace lexo
