// The Windows form of the pack's file: opened through the wide-character
// services (the path is UTF-8), read with positioned reads.

#include "os/ResourceFile.h"

#include "os/WinPath.h"
#include "text/WinApi.h"

namespace lexo {
namespace platform {

namespace {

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

ResourceReason ResourceFile::OpenRegular(const std::string& path) {
  const std::wstring wide = WideFromNarrow(path);
  if (wide.empty()) return ResourceReason::kNotFound;
  // Others may go on reading, writing or deleting the file, as with the
  // system's loader; a file that changes gives short reads, reported.
  const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return ReasonOfOpen(GetLastError(), wide);
  handle_ = handle;
  // Devices, pipes and consoles are not files: never read from them.
  if (GetFileType(handle) != FILE_TYPE_DISK) return ResourceReason::kNotRegularFile;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle, &size)) return ResourceReason::kUnreadable;
  size_ = size.QuadPart > 0 ? static_cast<uint64_t>(size.QuadPart) : 0;
  return ResourceReason::kNone;
}

ResourceFile::~ResourceFile() {
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
}

bool ResourceFile::ReadAt(uint64_t offset, uint64_t n, unsigned char* out, uint64_t* got) const {
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD arrived = 0;
  *got = 0;
  if (!ReadFile(static_cast<HANDLE>(handle_), out, static_cast<DWORD>(n), &arrived, &at)) {
    return GetLastError() == ERROR_HANDLE_EOF;
  }
  *got = arrived;
  return true;
}

}  // namespace platform
}  // namespace lexo
