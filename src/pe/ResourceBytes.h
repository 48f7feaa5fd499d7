// Little-endian fields of the pack's bytes, as every layer of the reader
// decodes them.

#ifndef LEXO_PLATFORM_RESOURCE_BYTES_H_
#define LEXO_PLATFORM_RESOURCE_BYTES_H_

#include <cstdint>

namespace lexo {
namespace platform {

inline uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_RESOURCE_BYTES_H_
