// Feeds arbitrary bytes to the resource module reader as the language pack and
// reads every string identifier the library reads while it loads, taken from
// the library's own tables, plus the edges of the identifier space.
//
// The bytes go into an in-memory file that the reader opens by path, so the
// reader runs exactly as it does on a pack on disk.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/StringSource.h"
#include "platform/ResourceModule.h"
#include "tables/PackSchema.h"

namespace {

struct Target {
  std::vector<unsigned> ids = lexo::tables::PackIdentifiers();
  int fd = memfd_create("lexo-fuzz-module", MFD_CLOEXEC);
  std::string path = "/proc/self/fd/" + std::to_string(fd);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Target* const target = new Target;
  if (target->fd < 0) std::abort();
  if (ftruncate(target->fd, 0) != 0) std::abort();
  for (size_t done = 0; done < size;) {
    const ssize_t n = pwrite(target->fd, data + done, size - done, static_cast<off_t>(done));
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }

  lexo::platform::ModuleOpenError error = lexo::platform::ModuleOpenError::kNone;
  std::unique_ptr<lexo::platform::ResourceModule> module = lexo::platform::ResourceModule::Open(target->path, &error);
  if ((module == nullptr) == (error == lexo::platform::ModuleOpenError::kNone)) std::abort();
  if (module == nullptr) return 0;

  for (uint32_t id : target->ids) {
    const std::string text = module->ReadString(id, lexo::kMaxStringChars);
    if (text.size() > 4 * lexo::kMaxStringChars) std::abort();
  }
  // The edges of the identifier space, and cuts inside a string.
  for (uint32_t id : {0u, 15u, 16u, 0xFFF0u, 0xFFFFu, 0x10000u, 0xFFFFFFFFu}) {
    for (size_t max_chars : {size_t{0}, size_t{1}, size_t{2}, lexo::kMaxStringChars, SIZE_MAX}) {
      const std::string text = module->ReadString(id, max_chars);
      if (max_chars != SIZE_MAX && text.size() > 4 * max_chars) std::abort();
    }
  }
  return 0;
}
