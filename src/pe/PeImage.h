// The second layer of the pack reader: the PE image of the file. Its DOS and
// NT headers (PE32 or PE32+), the section table, and the mapping of a
// relative virtual address to the file offset that holds it.

#ifndef LEXO_PLATFORM_PE_IMAGE_H_
#define LEXO_PLATFORM_PE_IMAGE_H_

#include <cstdint>
#include <vector>

#include "pe/ByteSource.h"
#include "pe/ResourceError.h"

namespace lexo {
namespace platform {

struct PeSection {
  uint32_t virtual_address;
  uint32_t virtual_size;
  uint32_t raw_size;
  uint32_t raw_pointer;
};

class PeImage {
 public:
  // Reads and checks the headers and the section table. kNotPeFile,
  // kTruncatedHeaders or kBadOptionalHeader (with the offset concerned) when
  // the file is not a PE32/PE32+ image; file reasons as the file gives them.
  ResourceError Parse(ByteSourceWindow& file);

  bool is_pe32_plus() const { return pe32_plus_; }
  const std::vector<PeSection>& sections() const { return sections_; }

  // The resource data directory's address; 0 when the image has none.
  uint32_t resource_rva() const { return resource_rva_; }

  // The file offset of `rva` and how many bytes of its section's data lie
  // there within the file; false when no section's data in the file holds
  // it (outside every section, or in a section's zero-filled tail).
  bool MapRva(uint32_t rva, uint64_t* offset, uint64_t* available) const;

 private:
  std::vector<PeSection> sections_;
  uint64_t file_size_ = 0;
  uint32_t resource_rva_ = 0;
  bool pe32_plus_ = false;
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_PE_IMAGE_H_
