// The bottom layer of the pack reader: the file, read only through one
// checked read at an offset.
//
// Only a regular file is opened, without blocking on a FIFO or device. It is
// never mapped. Every read is checked against the size the file had when it
// was opened, in 64-bit arithmetic, before any system call; a file that
// shrinks afterwards gives short reads, reported as such.

#ifndef LEXO_PLATFORM_RESOURCE_FILE_H_
#define LEXO_PLATFORM_RESOURCE_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pe/ResourceError.h"

namespace lexo {
namespace platform {

class ResourceFile {
 public:
  // Opens the file at `path`; null with the reason (kNotFound,
  // kNotRegularFile or kUnreadable) in *reason otherwise.
  static std::unique_ptr<ResourceFile> Open(const std::string& path, ResourceReason* reason);

  ~ResourceFile();
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  // The size when opened: every read must lie within it.
  uint64_t size() const { return size_; }

  // The one read of the file: copies bytes [offset, offset + n) into out and
  // sets *got (when not null) to how many arrived. kPastEndOfFile, reading
  // nothing, when the range is not within size(); kFileChanged when fewer
  // bytes arrive (the file shrank); kUnreadable on an I/O error.
  ResourceReason Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got = nullptr) const;

 private:
  ResourceFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
  int fd_;
  uint64_t size_;
};

// Small reads of a file served from a window of it, so that walking the
// headers and the resource tree costs a few reads rather than one per field.
// The window fills through ResourceFile::Read. One walk uses it and drops it,
// so nothing is served from bytes the file no longer holds.
class ResourceFileWindow {
 public:
  explicit ResourceFileWindow(const ResourceFile& file) : file_(file) {}

  uint64_t size() const { return file_.size(); }

  // As ResourceFile::Read, for the whole range.
  ResourceReason Read(uint64_t offset, uint64_t n, unsigned char* out);

 private:
  bool Covers(uint64_t offset, uint64_t n) const;

  const ResourceFile& file_;
  std::vector<unsigned char> window_;
  uint64_t start_ = 0;
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_RESOURCE_FILE_H_
