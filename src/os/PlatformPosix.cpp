#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "os/Platform.h"

namespace lexo {
namespace platform {

std::string HostExecutableFolder() {
  // readlink does not say whether it truncated, so grow until it fits.
  std::vector<char> buf(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < buf.size()) {
      std::string path(buf.data(), static_cast<size_t>(n));
      const size_t slash = path.rfind('/');
      return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    if (buf.size() >= (1u << 20)) return std::string();
    buf.resize(buf.size() * 2);
  }
}

std::string PackFolder() {
  // secure_getenv answers null in a setuid or setgid process.
  const char* folder = secure_getenv(kPackFolderVariable);
  if (folder == nullptr || *folder == '\0') return HostExecutableFolder();
  std::string path(folder);
  if (path.back() != '/') path += '/';
  return path;
}

std::string HostExecutableString(unsigned, size_t) { return std::string(); }

LanguagePreference UserLanguages() { return LanguagePreference::FromEnvironment(); }

void ShowErrorBox(const char* text, const char* caption) {
  std::string line = std::string(caption) + ": " + text + "\n";
  // The whole line in one write where the system takes it, so that lines of
  // concurrent writers do not interleave.
  const char* p = line.data();
  size_t left = line.size();
  while (left > 0) {
    const ssize_t n = write(STDERR_FILENO, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace platform
}  // namespace lexo
