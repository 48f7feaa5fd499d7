// What each reader behind ResourceModule gives: the portable reader
// (ResourceModule.cpp) and, on Windows, the system's loader
// (ResourceModuleWin.cpp).

#ifndef LEXO_OS_RESOURCE_MODULE_IMPL_H_
#define LEXO_OS_RESOURCE_MODULE_IMPL_H_

#include <memory>
#include <string>
#include <vector>

#include "os/ResourceModule.h"

namespace lexo {
namespace platform {

// The interface ResourceModule forwards to, with one implementation per reader, and the one way a
// finished reader becomes a module.
struct ResourceModule::Impl {
  // Virtual because ResourceModule deletes its reader as an Impl; SystemLoader frees its module
  // handle in its own destructor.
  virtual ~Impl() = default;
  virtual std::string ReadString(uint32_t id, size_t max_chars, ResourceError* error) const = 0;
  virtual std::vector<std::string> ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error) const = 0;
  virtual bool ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const = 0;
  // These defaults suit a reader that keeps no bytes; one that returns true here must override
  // ReadOpenedString too.
  virtual bool HoldsOpenedStrings() const { return false; }
  virtual std::string ReadOpenedString(uint32_t, size_t) const { return std::string(); }
  virtual void DropOpenedStrings() {}
  virtual std::vector<ResourceError> Faults() const = 0;
  virtual std::vector<uint16_t> Languages() const = 0;

  // A nested type may call ResourceModule's private constructor, which std::make_unique could not.
  static std::unique_ptr<ResourceModule> Wrap(std::unique_ptr<Impl> impl) {
    return std::unique_ptr<ResourceModule>(new ResourceModule(std::move(impl)));
  }
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_OS_RESOURCE_MODULE_IMPL_H_
