// The resource module on every system: the portable reader over the file,
// and the choice of reader.

#include "os/ResourceModule.h"

#include <utility>

#include "os/Platform.h"
#include "os/ResourceFile.h"
#include "os/ResourceModuleImpl.h"
#include "pe/PeStringTable.h"

namespace lexo {
namespace platform {

namespace {

// Opens a module's string table through the portable reader and passes reads on to whichever
// reader was chosen. The path goes to ResourceFile, the opened file to PeStringTable, the table to
// PortableReader, and Impl::Wrap puts that in a ResourceModule, each owning the one before. The
// public methods then forward through impl_, so callers never see which reader answers.
class PortableReader final : public ResourceModule::Impl {
 public:
  explicit PortableReader(std::unique_ptr<PeStringTable> table) : table_(std::move(table)) {}

  std::string ReadString(uint32_t id, size_t max_chars, ResourceError* error) const override {
    return table_->ReadString(id, max_chars, error);
  }
  std::vector<std::string> ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error) const override {
    return table_->ReadStringBlock(id, max_chars, error);
  }
  bool ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const override {
    return table_->ReadAllStrings(max_chars, blocks);
  }
  bool HoldsOpenedStrings() const override { return table_->HoldsOpenedStrings(); }
  void DropOpenedStrings() override { table_->DropOpenedStrings(); }
  std::string ReadOpenedString(uint32_t id, size_t max_chars) const override {
    return table_->ReadOpenedString(id, max_chars);
  }
  std::vector<ResourceError> Faults() const override { return table_->Faults(); }
  std::vector<uint16_t> Languages() const override { return table_->Languages(); }

 private:
  std::unique_ptr<PeStringTable> table_;
};

}  // namespace

ResourceModule::ResourceModule(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because deleting impl_ needs the complete Impl, which ResourceModule.h only
// declares.
ResourceModule::~ResourceModule() = default;

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, ModuleOpenError* error) {
  ResourceError full;
  // The type of &full picks the ResourceError overload, which is the system's loader on Windows
  // and the portable reader elsewhere.
  std::unique_ptr<ResourceModule> module = Open(path, &full);
  if (error != nullptr) *error = OpenErrorOf(full.reason);
  return module;
}

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, const LanguagePreference& languages,
                                                     ResourceError* error) {
  ResourceError ignored;
  // From here error is never null, so the steps below write through it unchecked.
  if (error == nullptr) error = &ignored;
  *error = ResourceError{};
  try {
    // Only the reason is passed on, since a file that fails to open has no block or offset to
    // name.
    std::unique_ptr<ResourceFile> file = ResourceFile::Open(path, &error->reason);
    if (file == nullptr) return nullptr;
    // The table takes over the file; on failure it has filled in error itself, so null is returned
    // without touching it.
    std::unique_ptr<PeStringTable> table = PeStringTable::Open(std::move(file), languages, error);
    if (table == nullptr) return nullptr;
    return Impl::Wrap(std::make_unique<PortableReader>(std::move(table)));
  } catch (...) {
    *error = ResourceError{ResourceReason::kUnreadable, ResourceError::kNoBlock, ResourceError::kNoOffset};
    // An exception in the steps above, such as a failed allocation, ends as null with kUnreadable,
    // and the unique_ptrs release what was already opened.
    return nullptr;
  }
}

std::unique_ptr<ResourceModule> ResourceModule::OpenPortable(const std::string& path, ResourceError* error) {
  return Open(path, UserLanguages(), error);
}

#ifndef _WIN32
// Windows has its own definition of this overload in ResourceModuleWin.cpp; without the guard the
// two would clash at link time.
std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, ResourceError* error) {
  return OpenPortable(path, error);
}
#endif

std::string ResourceModule::ReadString(uint32_t id, size_t max_chars, ResourceError* error) const {
  return impl_->ReadString(id, max_chars, error);
}

std::vector<std::string> ResourceModule::ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error) const {
  return impl_->ReadStringBlock(id, max_chars, error);
}

bool ResourceModule::ReadAllStrings(size_t max_chars, std::map<uint32_t, std::vector<std::string>>* blocks) const {
  return impl_->ReadAllStrings(max_chars, blocks);
}

bool ResourceModule::HoldsOpenedStrings() const { return impl_->HoldsOpenedStrings(); }

// Ask HoldsOpenedStrings first: a reader that keeps no bytes answers with an empty string, which
// looks like an empty resource.
std::string ResourceModule::ReadOpenedString(uint32_t id, size_t max_chars) const {
  return impl_->ReadOpenedString(id, max_chars);
}

void ResourceModule::DropOpenedStrings() { impl_->DropOpenedStrings(); }

std::vector<ResourceError> ResourceModule::Faults() const { return impl_->Faults(); }

std::vector<uint16_t> ResourceModule::Languages() const { return impl_->Languages(); }

}  // namespace platform
}  // namespace lexo
