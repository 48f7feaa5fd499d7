/*
 * Checks the headers at the start of an executable image and keeps what is needed to turn a
 * relative virtual address into a file offset. Parse reads through the caller's window and stops
 * at the first fault, giving the offset concerned. MapRva then works from the stored sections and
 * file size alone and reads nothing, so it finds no address before Parse has filled them.
 */
#include "pe/PeImage.h"

#include <cstring>

#include "pe/ResourceBytes.h"

namespace lexo {
namespace platform {

namespace {

constexpr uint64_t kDosHeaderSize = 64;
constexpr uint64_t kDosLfanewOffset = 0x3C;
constexpr uint64_t kNtHeadersSize = 4 + 20;  // signature and file header
constexpr uint16_t kPe32Magic = 0x10B;
constexpr uint16_t kPe32PlusMagic = 0x20B;
// Size of the fixed part of the optional header, before the data directories;
// NumberOfRvaAndSizes is its last field.
constexpr uint64_t kPe32FixedSize = 96;
constexpr uint64_t kPe32PlusFixedSize = 112;
constexpr uint64_t kDataDirectorySize = 8;
constexpr uint64_t kResourceDirectoryIndex = 2;
constexpr uint64_t kSectionHeaderSize = 40;

ResourceError At(ResourceReason reason, uint64_t offset) {
  return ResourceError{reason, ResourceError::kNoBlock, offset};
}

// A header read: past the end means the headers are truncated.
ResourceError ReadHeader(ByteSourceWindow& file, uint64_t offset, uint64_t n, unsigned char* out) {
  const ResourceReason reason = file.Read(offset, n, out);
  if (reason == ResourceReason::kNone) return ResourceError{};
  return At(reason == ResourceReason::kPastEndOfFile ? ResourceReason::kTruncatedHeaders : reason, offset);
}

}  // namespace

// Starts from an empty image, so a second call keeps nothing of the first. A failure partway
// leaves the fields set so far, so they count only when the returned error is ok().
ResourceError PeImage::Parse(ByteSourceWindow& file) {
  *this = PeImage();
  file_size_ = file.size();

  unsigned char mz[2];
  // Tested ahead of ReadHeader, which would report a file of 0 or 1 bytes as truncated headers.
  if (file.size() < sizeof(mz)) return At(ResourceReason::kNotPeFile, 0);
  if (ResourceError e = ReadHeader(file, 0, sizeof(mz), mz); !e.ok()) return e;
  if (mz[0] != 'M' || mz[1] != 'Z') return At(ResourceReason::kNotPeFile, 0);
  // The signature is judged before the full header is read: a 10-byte text file is not a PE file,
  // while a 10-byte file starting with MZ has truncated headers.
  unsigned char dos[kDosHeaderSize];
  if (ResourceError e = ReadHeader(file, 0, sizeof(dos), dos); !e.ok()) return e;
  const uint64_t pe = Le32(dos + kDosLfanewOffset);

  unsigned char nt[kNtHeadersSize];
  if (ResourceError e = ReadHeader(file, pe, sizeof(nt), nt); !e.ok()) return e;
  if (std::memcmp(nt, "PE\0\0", 4) != 0) return At(ResourceReason::kNotPeFile, pe);
  const uint64_t section_count = Le16(nt + 4 + 2);
  const uint64_t optional_size = Le16(nt + 4 + 16);

  const uint64_t optional = pe + sizeof(nt);
  if (optional_size < 2) return At(ResourceReason::kBadOptionalHeader, optional);
  unsigned char magic_bytes[2];
  if (ResourceError e = ReadHeader(file, optional, 2, magic_bytes); !e.ok()) return e;
  const uint16_t magic = Le16(magic_bytes);
  uint64_t fixed = 0;
  if (magic == kPe32Magic) {
    fixed = kPe32FixedSize;
  } else if (magic == kPe32PlusMagic) {
    fixed = kPe32PlusFixedSize;
    pe32_plus_ = true;
  } else {
    return At(ResourceReason::kBadOptionalHeader, optional);
  }
  // Also guarantees that the directory count, the last 4 bytes of the fixed part, lies inside the
  // optional header.
  if (optional_size < fixed) return At(ResourceReason::kBadOptionalHeader, optional);
  if (optional > file.size() || optional_size > file.size() - optional) {
    return At(ResourceReason::kTruncatedHeaders, optional);
  }

  // The section table follows the optional header's declared size, not its fixed part: with 240
  // bytes declared it starts at pe + 24 + 240.
  const uint64_t table = optional + optional_size;
  const uint64_t table_size = section_count * kSectionHeaderSize;
  // The first test keeps the subtraction from wrapping. Checking before the allocation below
  // bounds it by the file's size, and the 16-bit count by 65535 * 40 bytes.
  if (table > file.size() || table_size > file.size() - table) {
    return At(ResourceReason::kTruncatedHeaders, table);
  }
  std::vector<unsigned char> raw(static_cast<size_t>(table_size));
  if (ResourceError e = ReadHeader(file, table, table_size, raw.data()); !e.ok()) return e;
  sections_.reserve(static_cast<size_t>(section_count));
  for (uint64_t i = 0; i < section_count; ++i) {
    const unsigned char* s = raw.data() + i * kSectionHeaderSize;
    // The values follow the member order of PeSection, address before size, whereas the file
    // stores the virtual size (8) before the address (12).
    sections_.push_back(PeSection{Le32(s + 12), Le32(s + 8), Le32(s + 16), Le32(s + 20)});
  }

  // The data directories present are those both counted and inside the
  // optional header.
  unsigned char count_bytes[4];
  if (ResourceError e = ReadHeader(file, optional + fixed - 4, 4, count_bytes); !e.ok()) return e;
  uint64_t directories = Le32(count_bytes);
  // A PE32 header of 224 bytes has room for (224 - 96) / 8 = 16 directories, whatever larger count
  // the file states.
  const uint64_t room = (optional_size - fixed) / kDataDirectorySize;
  if (directories > room) directories = room;
  if (directories > kResourceDirectoryIndex) {
    unsigned char dir[kDataDirectorySize];
    const uint64_t at = optional + fixed + kResourceDirectoryIndex * kDataDirectorySize;
    if (ResourceError e = ReadHeader(file, at, sizeof(dir), dir); !e.ok()) return e;
    resource_rva_ = Le32(dir);
  }
  return ResourceError{};
}

// The first section whose range holds the address decides. With address 0x1000, virtual size
// 0x300, raw size 0x200 and raw pointer 0x400, rva 0x1010 gives offset 0x410 with 0x1F0 bytes
// available, and 0x1250 gives false. On false the two outputs are left untouched.
bool PeImage::MapRva(uint32_t rva, uint64_t* offset, uint64_t* available) const {
  for (const PeSection& s : sections_) {
    const uint64_t start = s.virtual_address;
    // Either size may be the larger: raw data can be padded past the virtual size, and a virtual
    // size past the raw data is the zero-filled tail.
    const uint64_t extent = s.virtual_size > s.raw_size ? s.virtual_size : s.raw_size;
    if (rva < start || rva - start >= extent) continue;
    const uint64_t delta = rva - start;
    if (delta >= s.raw_size) return false;  // in the zero-filled tail
    // Widened before adding, as the sum of two 32-bit values may exceed 32 bits. Parse stores
    // raw_pointer as it finds it, so its bound is tested here.
    const uint64_t off = static_cast<uint64_t>(s.raw_pointer) + delta;
    if (off >= file_size_) return false;
    const uint64_t raw_left = s.raw_size - delta;
    const uint64_t file_left = file_size_ - off;
    *offset = off;
    *available = raw_left < file_left ? raw_left : file_left;
    return true;
  }
  return false;
}

}  // namespace platform
}  // namespace lexo
