// Reads the string table of a PE32/PE32+ module from disk.
//
// Everything here treats the file as hostile. The descriptor stays open for
// the life of the object and every access is a bounded pread at an offset
// that was checked against the file size in 64-bit arithmetic. The resource
// tree is walked once at open to index the string blocks; its depth is fixed
// (type, name, language, data), so a directory that refers back to itself or
// to another cannot make the walk loop, and a global entry budget keeps a
// crafted tree from making it slow.

#include "platform/ResourceModule.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <new>
#include <utility>
#include <vector>

namespace lexo {
namespace platform {

namespace {

// Header layout.
constexpr uint64_t kDosHeaderSize = 64;
constexpr uint64_t kDosLfanewOffset = 0x3C;
constexpr uint64_t kCoffHeaderSize = 20;
constexpr uint16_t kPe32Magic = 0x10B;
constexpr uint16_t kPe32PlusMagic = 0x20B;
// Size of the fixed part of the optional header, before the data directories;
// NumberOfRvaAndSizes is its last field.
constexpr uint64_t kPe32FixedSize = 96;
constexpr uint64_t kPe32PlusFixedSize = 112;
constexpr uint64_t kDataDirectorySize = 8;
constexpr uint32_t kResourceDirectoryIndex = 2;
constexpr uint64_t kSectionHeaderSize = 40;

// Resource tree layout.
constexpr uint64_t kResourceDirectorySize = 16;
constexpr uint64_t kResourceEntrySize = 8;
constexpr uint64_t kResourceDataEntrySize = 16;
constexpr uint32_t kHighBit = 0x80000000u;
constexpr uint32_t kStringType = 6;

// String ids are 16-bit, so blocks run from 1 to 0x10000 / 16.
constexpr uint32_t kMaxBlock = 0x10000 / 16;
constexpr uint32_t kStringsPerBlock = 16;
// Largest well-formed block: 16 strings of the longest length.
constexpr uint64_t kMaxBlockBytes = kStringsPerBlock * (2 + 0xFFFFull * 2);
// Small reads are served from a window of the file this large, aligned down.
constexpr uint64_t kWindowBytes = 32 * 1024;
constexpr uint64_t kWindowAlign = 4096;
// Directory entries examined while indexing, across the whole tree. A real
// language pack needs a few thousand; this bounds the work on crafted input.
constexpr uint64_t kEntryBudget = 1u << 20;

uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

struct Section {
  uint32_t virtual_address;
  uint32_t virtual_size;
  uint32_t raw_size;
  uint32_t raw_pointer;
};

// One directory entry of the resource tree.
struct Entry {
  uint32_t name;    // integer id, or the high bit set for a named entry
  uint32_t target;  // subdirectory (high bit) or data entry offset
};

void AppendUtf8(uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The UTF-8 form of the first `units` UTF-16LE code units at raw, ending at
// the first U+0000 and cut to its first max_chars characters.
std::string DecodeUtf16(const unsigned char* raw, uint64_t units, size_t max_chars) {
  // Written in place: ASCII (most of a pack) takes one byte per unit, and
  // room for four more bytes is made before any other character.
  std::string out(static_cast<size_t>(units < 600 ? units : 600), '\0');
  size_t used = 0;
  size_t chars = 0;
  for (uint64_t i = 0; i < units && chars < max_chars; ++i, ++chars) {
    uint32_t unit = Le16(raw + i * 2);
    if (unit == 0) break;
    if (unit < 0x80 && used < out.size()) {
      out[used++] = static_cast<char>(unit);
      continue;
    }
    uint32_t cp = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      uint32_t next = i + 1 < units ? Le16(raw + (i + 1) * 2) : 0;
      if (next >= 0xDC00 && next <= 0xDFFF) {
        cp = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      } else {
        cp = 0xFFFD;
      }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      cp = 0xFFFD;
    }
    out.resize(used);
    AppendUtf8(cp, &out);
    used = out.size();
    out.resize(used + static_cast<size_t>(units - i - 1 < 600 ? units - i - 1 : 600));
  }
  out.resize(used);
  return out;
}

}  // namespace

struct ResourceModule::Impl {
  // Where a string block's bytes lie in the file.
  struct Block {
    uint64_t offset;
    uint64_t size;
  };

  int fd = -1;
  uint64_t file_size = 0;
  std::vector<Section> sections;
  std::map<uint32_t, Block> blocks;  // keyed by block number

  // Bounds of the resource section as file offsets: tree offsets are relative
  // to resource_base and must stay below resource_end.
  uint64_t resource_base = 0;
  uint64_t resource_end = 0;
  uint64_t entry_budget = kEntryBudget;

  // The read window (see ReadAt). Owned by one thread at a time, like the
  // module itself.
  mutable std::vector<unsigned char> window;
  mutable uint64_t window_start = 0;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    if (fd >= 0) close(fd);
  }

  // Reads exactly n bytes at offset; false on any error or short read, which
  // covers a file that shrank after it was opened. Small reads are served
  // from a window of the file, so that walking the headers and the resource
  // tree costs a few system calls rather than one per field; the window lives
  // for one Open or one ReadString only (DropWindow), so nothing is served
  // from bytes the file no longer holds.
  bool ReadAt(uint64_t offset, void* buf, uint64_t n) const {
    if (offset > file_size || n > file_size - offset) return false;
    if (n <= kWindowBytes / 2) {
      if (!WindowCovers(offset, n)) FillWindow(offset);
      if (!WindowCovers(offset, n)) return false;
      if (n > 0) std::memcpy(buf, window.data() + (offset - window_start), static_cast<size_t>(n));
      return true;
    }
    return PreadAll(offset, static_cast<unsigned char*>(buf), n) == n;
  }

  void DropWindow() const {
    window.clear();
    window_start = 0;
  }

  bool WindowCovers(uint64_t offset, uint64_t n) const {
    return offset >= window_start && offset - window_start <= window.size() &&
           n <= window.size() - (offset - window_start);
  }

  void FillWindow(uint64_t offset) const {
    window_start = offset & ~uint64_t{kWindowAlign - 1};
    const uint64_t left = file_size - window_start;
    window.resize(static_cast<size_t>(left < kWindowBytes ? left : kWindowBytes));
    window.resize(static_cast<size_t>(PreadAll(window_start, window.data(), window.size())));
  }

  // Reads up to n bytes at offset; returns how many were read.
  uint64_t PreadAll(uint64_t offset, unsigned char* p, uint64_t n) const {
    uint64_t done = 0;
    while (done < n) {
      const uint64_t left = n - done;
      const size_t chunk = left > (1u << 30) ? (1u << 30) : static_cast<size_t>(left);
      const ssize_t got = pread(fd, p + done, chunk, static_cast<off_t>(offset + done));
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (got == 0) break;
      done += static_cast<uint64_t>(got);
    }
    return done;
  }

  // Maps an RVA to a file offset. *available receives how many bytes of the
  // section's raw data (within the file) start there.
  bool MapRva(uint32_t rva, uint64_t* offset, uint64_t* available) const {
    for (const Section& s : sections) {
      uint64_t start = s.virtual_address;
      uint64_t extent = s.virtual_size > s.raw_size ? s.virtual_size : s.raw_size;
      if (rva < start || rva - start >= extent) continue;
      uint64_t delta = rva - start;
      if (delta >= s.raw_size) return false;  // in the zero-filled tail
      uint64_t off = static_cast<uint64_t>(s.raw_pointer) + delta;
      if (off >= file_size) return false;
      uint64_t raw_left = s.raw_size - delta;
      uint64_t file_left = file_size - off;
      *offset = off;
      *available = raw_left < file_left ? raw_left : file_left;
      return true;
    }
    return false;
  }

  // Reads the entries of the directory at `dir` (relative to resource_base),
  // as many as the header claims and the section holds.
  bool ReadDirectory(uint32_t dir, std::vector<Entry>* entries) {
    entries->clear();
    uint64_t at = resource_base + dir;
    if (at >= resource_end || resource_end - at < kResourceDirectorySize) {
      return false;
    }
    unsigned char header[kResourceDirectorySize];
    if (!ReadAt(at, header, sizeof(header))) return false;
    uint64_t count = static_cast<uint64_t>(Le16(header + 12)) + Le16(header + 14);
    uint64_t room = (resource_end - at - kResourceDirectorySize) / kResourceEntrySize;
    if (count > room) count = room;
    if (count > entry_budget) count = entry_budget;
    entry_budget -= count;
    if (count == 0) return true;
    std::vector<unsigned char> raw(count * kResourceEntrySize);
    if (!ReadAt(at + kResourceDirectorySize, raw.data(), raw.size())) {
      return false;
    }
    entries->reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
      const unsigned char* e = raw.data() + i * kResourceEntrySize;
      entries->push_back(Entry{Le32(e), Le32(e + 4)});
    }
    return true;
  }

  // Resolves the data entry at `offset` (relative to resource_base) to the
  // bytes of a string block.
  bool ReadDataEntry(uint32_t offset, Block* block) const {
    uint64_t at = resource_base + offset;
    if (at >= resource_end || resource_end - at < kResourceDataEntrySize) {
      return false;
    }
    unsigned char raw[kResourceDataEntrySize];
    if (!ReadAt(at, raw, sizeof(raw))) return false;
    uint64_t data_offset = 0;
    uint64_t available = 0;
    if (!MapRva(Le32(raw), &data_offset, &available)) return false;
    uint64_t size = Le32(raw + 4);
    if (size > kMaxBlockBytes) size = kMaxBlockBytes;
    if (size > available) size = available;
    block->offset = data_offset;
    block->size = size;
    return true;
  }

  // Picks the language of a block: exactly neutral (0) first, then any
  // language whose primary language is neutral, then the first listed.
  bool IndexBlock(uint32_t number, uint32_t language_dir) {
    std::vector<Entry> languages;
    if (!ReadDirectory(language_dir, &languages)) return false;
    const Entry* first = nullptr;
    const Entry* neutral = nullptr;
    for (const Entry& e : languages) {
      // Named languages do not exist, and a subdirectory here is malformed.
      if ((e.name & kHighBit) != 0 || (e.target & kHighBit) != 0) continue;
      if (first == nullptr) first = &e;
      if (e.name == 0) {
        neutral = &e;
        break;
      }
      if ((e.name & 0x3FF) == 0 && neutral == nullptr) neutral = &e;
    }
    const Entry* chosen = neutral != nullptr ? neutral : first;
    if (chosen == nullptr) return false;
    Block block;
    if (!ReadDataEntry(chosen->target, &block)) return false;
    blocks.emplace(number, block);
    return true;
  }

  void IndexStrings(uint32_t resource_rva) {
    uint64_t available = 0;
    if (!MapRva(resource_rva, &resource_base, &available)) return;
    resource_end = resource_base + available;

    std::vector<Entry> types;
    if (!ReadDirectory(0, &types)) return;
    uint32_t names_dir = 0;
    bool found = false;
    for (const Entry& e : types) {
      if (e.name == kStringType) {
        if ((e.target & kHighBit) == 0) return;  // data where a directory belongs
        names_dir = e.target & ~kHighBit;
        found = true;
        break;
      }
    }
    if (!found) return;

    std::vector<Entry> names;
    if (!ReadDirectory(names_dir, &names)) return;
    for (const Entry& e : names) {
      if ((e.name & kHighBit) != 0) continue;
      if (e.name == 0 || e.name > kMaxBlock) continue;
      if ((e.target & kHighBit) == 0) continue;
      if (blocks.count(e.name) != 0) continue;
      IndexBlock(e.name, e.target & ~kHighBit);
    }
  }

  // Validates the headers and loads the section table; false when the file
  // is not a PE32/PE32+ image. On success *resource_rva is the resource
  // directory's RVA, or 0 when there is none.
  bool ReadHeaders(uint32_t* resource_rva) {
    *resource_rva = 0;
    unsigned char dos[kDosHeaderSize];
    if (!ReadAt(0, dos, sizeof(dos))) return false;
    if (dos[0] != 'M' || dos[1] != 'Z') return false;
    uint64_t pe = Le32(dos + kDosLfanewOffset);

    unsigned char nt[4 + kCoffHeaderSize];
    if (!ReadAt(pe, nt, sizeof(nt))) return false;
    if (std::memcmp(nt, "PE\0\0", 4) != 0) return false;
    const unsigned char* coff = nt + 4;
    uint64_t section_count = Le16(coff + 2);
    uint64_t optional_size = Le16(coff + 16);

    uint64_t optional = pe + sizeof(nt);
    if (optional_size < 2) return false;
    unsigned char magic_bytes[2];
    if (!ReadAt(optional, magic_bytes, 2)) return false;
    uint16_t magic = Le16(magic_bytes);
    uint64_t fixed = 0;
    if (magic == kPe32Magic) {
      fixed = kPe32FixedSize;
    } else if (magic == kPe32PlusMagic) {
      fixed = kPe32PlusFixedSize;
    } else {
      return false;
    }
    if (optional_size < fixed) return false;
    if (optional > file_size || optional_size > file_size - optional) {
      return false;
    }

    uint64_t table = optional + optional_size;
    uint64_t table_size = section_count * kSectionHeaderSize;
    if (table > file_size || table_size > file_size - table) return false;
    std::vector<unsigned char> raw(table_size);
    if (table_size != 0 && !ReadAt(table, raw.data(), table_size)) return false;
    sections.reserve(section_count);
    for (uint64_t i = 0; i < section_count; ++i) {
      const unsigned char* s = raw.data() + i * kSectionHeaderSize;
      sections.push_back(Section{Le32(s + 12), Le32(s + 8), Le32(s + 16), Le32(s + 20)});
    }

    // The data directories present are those both counted and inside the
    // optional header.
    unsigned char count_bytes[4];
    if (!ReadAt(optional + fixed - 4, count_bytes, 4)) return false;
    uint64_t directories = Le32(count_bytes);
    uint64_t room = (optional_size - fixed) / kDataDirectorySize;
    if (directories > room) directories = room;
    if (directories > kResourceDirectoryIndex) {
      unsigned char dir[kDataDirectorySize];
      if (!ReadAt(optional + fixed + kResourceDirectoryIndex * kDataDirectorySize, dir, sizeof(dir))) {
        return false;
      }
      *resource_rva = Le32(dir);
    }
    return true;
  }
};

ResourceModule::ResourceModule(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ResourceModule::~ResourceModule() = default;

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, ModuleOpenError* error) {
  ModuleOpenError ignored;
  if (error == nullptr) error = &ignored;
  *error = ModuleOpenError::kNone;
  try {
    auto impl = std::make_unique<Impl>();
    // O_NONBLOCK keeps a FIFO (or a device) from blocking the open itself.
    impl->fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (impl->fd < 0) {
      switch (errno) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
          *error = ModuleOpenError::kNotFound;
          break;
        case ENXIO:  // a socket, or a device without a driver
        case ENODEV:
        case EISDIR:
          *error = ModuleOpenError::kNotRegularFile;
          break;
        default:
          *error = ModuleOpenError::kUnreadable;
          break;
      }
      return nullptr;
    }
    struct stat st;
    if (fstat(impl->fd, &st) != 0) {
      *error = ModuleOpenError::kUnreadable;
      return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
      *error = ModuleOpenError::kNotRegularFile;
      return nullptr;
    }
    impl->file_size = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;

    // Distinguish a file we cannot read at all from one that is not a module.
    unsigned char probe;
    if (impl->file_size > 0 && pread(impl->fd, &probe, 1, 0) < 0) {
      *error = ModuleOpenError::kUnreadable;
      return nullptr;
    }

    uint32_t resource_rva = 0;
    if (!impl->ReadHeaders(&resource_rva)) {
      *error = ModuleOpenError::kNotAModule;
      return nullptr;
    }
    if (resource_rva != 0) impl->IndexStrings(resource_rva);
    // The section table and the window are only needed by the index.
    impl->sections.clear();
    impl->sections.shrink_to_fit();
    impl->DropWindow();
    return std::unique_ptr<ResourceModule>(new ResourceModule(std::move(impl)));
  } catch (...) {
    *error = ModuleOpenError::kUnreadable;
    return nullptr;
  }
}

std::string ResourceModule::ReadString(uint32_t id, size_t max_chars) const {
  struct WindowDropper {
    const Impl& impl;
    ~WindowDropper() { impl.DropWindow(); }
  } dropper{*impl_};
  try {
    if (id > 0xFFFF || max_chars == 0) return std::string();
    auto it = impl_->blocks.find(id / kStringsPerBlock + 1);
    if (it == impl_->blocks.end()) return std::string();
    const Impl::Block& block = it->second;

    // Walk the length-prefixed strings up to the one asked for.
    uint64_t pos = 0;
    uint64_t length = 0;
    for (uint32_t i = 0;; ++i) {
      unsigned char raw[2];
      if (block.size - pos < 2) return std::string();
      if (!impl_->ReadAt(block.offset + pos, raw, 2)) return std::string();
      pos += 2;
      length = Le16(raw);
      if (length * 2 > block.size - pos) return std::string();
      if (i == id % kStringsPerBlock) break;
      pos += length * 2;
    }
    if (length == 0) return std::string();

    // Each character takes at most two code units, so that many suffice.
    uint64_t wanted = length;
    if (max_chars < wanted / 2 + 1) wanted = static_cast<uint64_t>(max_chars) * 2;
    std::vector<unsigned char> raw(wanted * 2);
    if (!impl_->ReadAt(block.offset + pos, raw.data(), raw.size())) {
      return std::string();
    }

    return DecodeUtf16(raw.data(), wanted, max_chars);
  } catch (...) {
    return std::string();
  }
}

namespace {

// The 16 strings of a block whose bytes are raw[0, size), as ReadString reads
// them: raw holds `readable` bytes (size, or up to two more where the file
// has them), since a string cut to max_chars may take one code unit past its
// end (the second half of a pair). A string whose header or text runs past
// the block, and every later one, stays empty.
void ParseBlock(const unsigned char* raw, uint64_t size, uint64_t readable, size_t max_chars,
                std::vector<std::string>* strings) {
  strings->assign(kStringsPerBlock, std::string());
  uint64_t pos = 0;
  for (uint32_t i = 0; i < kStringsPerBlock; ++i) {
    if (size - pos < 2) break;
    const uint64_t length = Le16(raw + pos);
    pos += 2;
    if (length * 2 > size - pos) break;
    uint64_t wanted = length;
    if (max_chars < wanted / 2 + 1) wanted = static_cast<uint64_t>(max_chars) * 2;
    if (length != 0 && wanted * 2 <= readable - pos) (*strings)[i] = DecodeUtf16(raw + pos, wanted, max_chars);
    pos += length * 2;
  }
}

// Largest span of string data read at once by ReadAllStrings.
constexpr uint64_t kMaxSpanBytes = 16u << 20;

}  // namespace

std::vector<std::string> ResourceModule::ReadStringBlock(uint32_t id, size_t max_chars) const {
  std::vector<std::string> strings(kStringsPerBlock);
  try {
    if (id > 0xFFFF || max_chars == 0) return strings;
    auto it = impl_->blocks.find(id / kStringsPerBlock + 1);
    if (it == impl_->blocks.end()) return strings;
    const Impl::Block& block = it->second;
    const uint64_t left = impl_->file_size > block.offset ? impl_->file_size - block.offset : 0;
    const uint64_t readable = block.size + 2 < left ? block.size + 2 : left;
    if (readable < block.size) return strings;
    std::vector<unsigned char> raw(static_cast<size_t>(readable));
    if (impl_->PreadAll(block.offset, raw.data(), readable) != readable) return strings;
    ParseBlock(raw.data(), block.size, readable, max_chars, &strings);
    return strings;
  } catch (...) {
    return std::vector<std::string>(kStringsPerBlock);
  }
}

bool ResourceModule::ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const {
  try {
    blocks->clear();
    if (max_chars == 0 || impl_->blocks.empty()) return true;
    uint64_t start = UINT64_MAX;
    uint64_t end = 0;
    for (const auto& [number, block] : impl_->blocks) {
      if (block.offset < start) start = block.offset;
      const uint64_t limit = block.offset + block.size + 2;
      if (limit > end) end = limit;
    }
    if (end > impl_->file_size) end = impl_->file_size;
    if (start >= end || end - start > kMaxSpanBytes) return false;
    std::vector<unsigned char> raw(static_cast<size_t>(end - start));
    if (impl_->PreadAll(start, raw.data(), raw.size()) != raw.size()) return false;
    for (const auto& [number, block] : impl_->blocks) {
      // Blocks lie inside the file (checked at open), so inside the span.
      const uint64_t at = block.offset - start;
      if (at + block.size > raw.size()) return false;
      const uint64_t left = raw.size() - at;
      const uint64_t readable = block.size + 2 < left ? block.size + 2 : left;
      ParseBlock(raw.data() + at, block.size, readable, max_chars, &(*blocks)[number - 1]);
    }
    return true;
  } catch (...) {
    blocks->clear();
    return false;
  }
}

}  // namespace platform
}  // namespace lexo
