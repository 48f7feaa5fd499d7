// The pack's file as the reader's byte source, read only through one checked
// read at an offset (POSIX: ResourceFilePosix.cpp; Windows: ResourceFileWin.cpp).
//
// Only a regular file is opened, without blocking on a FIFO or device. It is
// never mapped. Opening reads the head of the file (all of a pack-sized
// file), which the reader takes over for its walk of the headers. Every read
// is checked against the size the file had when it was opened, in 64-bit
// arithmetic, before any system call; a file that shrinks afterwards gives
// short reads, reported as such.

#ifndef LEXO_OS_RESOURCE_FILE_H_
#define LEXO_OS_RESOURCE_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "pe/ByteSource.h"
#include "pe/ResourceError.h"

namespace lexo {
namespace platform {

class ResourceFile final : public ByteSource {
 public:
  // Opens the file at `path`; null with the reason (kNotFound,
  // kNotRegularFile or kUnreadable) in *reason otherwise.
  static std::unique_ptr<ResourceFile> Open(const std::string& path, ResourceReason* reason);

  ~ResourceFile() override;
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  // The size when opened: every read must lie within it.
  uint64_t size() const override { return size_; }

  // The one read of the file: copies bytes [offset, offset + n) into out and
  // sets *got (when not null) to how many arrived. kPastEndOfFile, reading
  // nothing, when the range is not within size(); kFileChanged when fewer
  // bytes arrive (the file shrank); kUnreadable on an I/O error.
  ResourceReason Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got = nullptr) const override;

  // The head read on opening, once.
  HeldBytes TakeHead() override { return std::move(head_); }

 private:
  ResourceFile() = default;
  // The system's part (ResourceFilePosix.cpp, ResourceFileWin.cpp): opens a
  // regular file at path and sets size_, or gives the reason it cannot; and
  // reads at most n bytes at offset into out, setting *got (0 at the end of
  // the file), false on an I/O error.
  ResourceReason OpenRegular(const std::string& path);
  bool ReadAt(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got) const;

#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
  uint64_t size_ = 0;
  HeldBytes head_;
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_OS_RESOURCE_FILE_H_
