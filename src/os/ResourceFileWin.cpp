// The Windows form of the pack's file: opened through the wide-character
// services (the path is UTF-8), read with positioned reads.

#include "os/ResourceFile.h"

#include "text/WinApi.h"
#include "os/WinPath.h"

namespace lexo {
namespace platform {

namespace {

// Largest single system call.
constexpr uint64_t kMaxChunk = 1u << 30;

ResourceReason ReasonOfOpen(DWORD code, const std::wstring& path) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return ResourceReason::kNotFound;
    case ERROR_ACCESS_DENIED: {
      // A folder cannot be opened as a file: tell it from a file without the
      // right to read.
      const DWORD attributes = GetFileAttributesW(path.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return ResourceReason::kNotRegularFile;
      return ResourceReason::kUnreadable;
    }
    case ERROR_PIPE_BUSY:
      return ResourceReason::kNotRegularFile;
    default:
      return ResourceReason::kUnreadable;
  }
}

}  // namespace

std::unique_ptr<ResourceFile> ResourceFile::Open(const std::string& path, ResourceReason* reason) {
  // Made first, so that the handle is never left open.
  std::unique_ptr<ResourceFile> file(new ResourceFile());
  const std::wstring wide = WideFromNarrow(path);
  if (wide.empty()) {
    *reason = ResourceReason::kNotFound;
    return nullptr;
  }
  // Others may go on reading, writing or deleting the file, as with the
  // system's loader; a file that changes gives short reads, reported.
  const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    *reason = ReasonOfOpen(GetLastError(), wide);
    return nullptr;
  }
  file->handle_ = handle;
  // Devices, pipes and consoles are not files: never read from them.
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    *reason = ResourceReason::kNotRegularFile;
    return nullptr;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle, &size)) {
    *reason = ResourceReason::kUnreadable;
    return nullptr;
  }
  file->size_ = size.QuadPart > 0 ? static_cast<uint64_t>(size.QuadPart) : 0;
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
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
}

ResourceReason ResourceFile::Read(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got) const {
  uint64_t done = 0;
  if (got != nullptr) *got = 0;
  if (offset > size_ || n > size_ - offset) return ResourceReason::kPastEndOfFile;
  while (done < n) {
    const uint64_t left = n - done;
    const DWORD chunk = static_cast<DWORD>(left < kMaxChunk ? left : kMaxChunk);
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>((offset + done) & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
    DWORD r = 0;
    if (!ReadFile(static_cast<HANDLE>(handle_), out + done, chunk, &r, &at)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      if (got != nullptr) *got = done;
      return ResourceReason::kUnreadable;
    }
    if (r == 0) break;
    done += r;
  }
  if (got != nullptr) *got = done;
  return done == n ? ResourceReason::kNone : ResourceReason::kFileChanged;
}

}  // namespace platform
}  // namespace lexo
