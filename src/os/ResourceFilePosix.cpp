// The POSIX form of the pack's file: a descriptor read with pread.

#include "os/ResourceFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace lexo {
namespace platform {

ResourceReason ResourceFile::OpenRegular(const std::string& path) {
  // O_NONBLOCK keeps a FIFO (or a device) from blocking the open itself.
  fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    switch (errno) {
      case ENOENT:
      case ENOTDIR:
      case ENAMETOOLONG:
      case ELOOP:
        return ResourceReason::kNotFound;
      case ENXIO:  // a socket, or a device without a driver
      case ENODEV:
      case EISDIR:
        return ResourceReason::kNotRegularFile;
      default:
        return ResourceReason::kUnreadable;
    }
  }
  struct stat st;
  if (fstat(fd_, &st) != 0) return ResourceReason::kUnreadable;
  if (!S_ISREG(st.st_mode)) return ResourceReason::kNotRegularFile;
  size_ = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  return ResourceReason::kNone;
}

ResourceFile::~ResourceFile() {
  if (fd_ >= 0) close(fd_);
}

bool ResourceFile::ReadAt(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got) const {
  for (;;) {
    const ssize_t r = pread(fd_, out, static_cast<size_t>(n), static_cast<off_t>(offset));
    if (r >= 0) {
      *got = static_cast<uint64_t>(r);
      return true;
    }
    if (errno != EINTR) return false;
  }
}

}  // namespace platform
}  // namespace lexo
