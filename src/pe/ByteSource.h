// The bytes the pack reader parses: a size and one bounded read at an
// offset. A file (os/ResourceFile.h) and a block of memory are the two
// sources; the reader above them is the same for both.

#ifndef LEXO_PE_BYTE_SOURCE_H_
#define LEXO_PE_BYTE_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "pe/ResourceError.h"

namespace lexo {
namespace platform {

// Bytes [start, start + size) of a source, read once and held, in a buffer
// that nothing fills before the read does.
struct HeldBytes {
  std::unique_ptr<unsigned char[]> data;
  uint64_t start = 0;
  uint64_t size = 0;

  bool Covers(uint64_t offset, uint64_t n) const {
    return offset >= start && offset - start <= size && n <= size - (offset - start);
  }
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The size every read must lie within (for a file: its size when opened).
  virtual uint64_t size() const = 0;

  // Copies bytes [offset, offset + n) into out and sets *got (when not null)
  // to how many arrived. kPastEndOfFile, reading nothing, when the range is
  // not within size(); kFileChanged when fewer bytes arrive (a file that
  // shrank); kUnreadable on an I/O error.
  virtual ResourceReason Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got = nullptr) const = 0;

  // The first bytes of the source when it already read them on opening
  // (a file reads its head as it opens), handed over once; else nothing.
  virtual HeldBytes TakeHead() { return HeldBytes(); }
};

// Bytes held in memory: a copy the source owns, or a range the caller keeps
// alive for as long as the source is read.
class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::vector<unsigned char> bytes);
  MemoryByteSource(const unsigned char* data, size_t size) : data_(data), size_(size) {}

  uint64_t size() const override { return size_; }
  ResourceReason Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got = nullptr) const override;

 private:
  std::vector<unsigned char> owned_;
  const unsigned char* data_;
  size_t size_;
};

// Small reads of a source served from a window of it, so that walking the
// headers and the resource tree costs a few reads rather than one per field.
// The window starts as the bytes the source read on opening, if any, and
// fills through ByteSource::Read. One walk uses it, then hands its bytes to
// the reader as one snapshot of the file as it was opened.
class ByteSourceWindow {
 public:
  ByteSourceWindow(const ByteSource& source, HeldBytes head) : source_(source), window_(std::move(head)) {}

  uint64_t size() const { return source_.size(); }

  // As ByteSource::Read, for the whole range.
  ResourceReason Read(uint64_t offset, uint64_t n, unsigned char* out);

  // The bytes the window holds now; the window is empty afterwards.
  HeldBytes Release() { return std::move(window_); }

 private:
  const ByteSource& source_;
  HeldBytes window_;
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PE_BYTE_SOURCE_H_
