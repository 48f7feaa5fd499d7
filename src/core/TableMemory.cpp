/*
 * Chooses the heap for a table block by its size alone. Nothing is recorded in the block, so
 * growing and freeing must be given the size last asked for, or the wrong heap's release runs.
 * Bytes beyond the kept contents are left unset for the caller to fill.
 */
#include "core/TableMemory.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace lexo {
namespace {

// Fetches the pages of [p, p + bytes) at once (advice only).
void Populate(void* p, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  // The start rounds up and the end down, keeping to whole pages inside the block: with 4096-byte
  // pages, p = 5000 and bytes = 10000 give [8192, 12288).
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  static_cast<void>(p);
  static_cast<void>(bytes);
#endif
}

// The C heap's blocks, apart from operator new's (so that no path gives one
// kind of block to the other's release).
#if defined(__GNUC__)
__attribute__((noinline))
#endif
void* ReallocateLarge(void* p, size_t newBytes) {
  void* const grown = std::realloc(p, newBytes);
  if (grown == nullptr) throw std::bad_alloc();
  return grown;
}

#if defined(__GNUC__)
__attribute__((noinline))
#endif
void FreeLarge(void* p) noexcept {
  std::free(p);
}

}  // namespace

void* AllocateTableMemory(size_t bytes) {
  if (bytes < kLargeTable) return ::operator new(bytes);
  void* const p = std::malloc(bytes);
  if (p == nullptr) throw std::bad_alloc();
  Populate(p, bytes);
  return p;
}

void* GrowTableMemory(void* p, size_t bytes, size_t newBytes) {
  // A block below the threshold on either side cannot go through realloc. Allocating first means a
  // throw leaves p untouched; a null p with 0 bytes skips the copy.
  if (newBytes < kLargeTable || bytes < kLargeTable) {
    void* const grown = AllocateTableMemory(newBytes);
    if (bytes != 0) std::memcpy(grown, p, bytes);
    FreeTableMemory(p, bytes);
    return grown;
  }
  void* const grown = ReallocateLarge(p, newBytes);
  // Only the added tail is fetched; newBytes must not be less than bytes, or the difference wraps.
  Populate(static_cast<char*>(grown) + bytes, newBytes - bytes);
  return grown;
}

void FreeTableMemory(void* p, size_t bytes) noexcept {
  if (bytes < kLargeTable) {
    ::operator delete(p);
  } else {
    FreeLarge(p);
  }
}

}  // namespace lexo
