// The system's reader of the resource module on Windows: the system's module
// loader opens it as a data file (none of its code runs) and the system's
// string loader reads it, converting to the ANSI code page.

#include "os/ResourceModule.h"
#include "os/ResourceModuleImpl.h"

#include "text/WinApi.h"
#undef ReadString  // ours, not the system's macro

#include <algorithm>
#include <climits>
#include <vector>

#include "os/WinPath.h"

namespace lexo {
namespace platform {
namespace {

// The system's loader gives only a system error code: the reason as far as
// it tells.
ResourceReason ReasonOf(DWORD code, const std::wstring& path) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_MOD_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ResourceReason::kNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: {
      const DWORD attributes = GetFileAttributesW(path.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return ResourceReason::kNotRegularFile;
      return ResourceReason::kUnreadable;
    }
    default:
      return ResourceReason::kNotPeFile;
  }
}

// Whether the module has the block of `id`: the loader tells a missing string
// from an empty one only so.
ResourceError BlockError(HMODULE module, uint32_t id) {
  if (id > 0xFFFF)
    return ResourceError{ResourceReason::kIdOutOfRange, ResourceError::kNoBlock, ResourceError::kNoOffset};
  const uint32_t number = id / 16 + 1;
  if (FindResourceW(module, MAKEINTRESOURCEW(number), MAKEINTRESOURCEW(6)) != nullptr) return ResourceError{};
  return ResourceError{ResourceReason::kNoSuchBlock, number, ResourceError::kNoOffset};
}

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
  auto* languages = reinterpret_cast<std::vector<uint16_t>*>(param);
  if (std::find(languages->begin(), languages->end(), language) == languages->end()) languages->push_back(language);
  return TRUE;
}

BOOL CALLBACK AddBlockLanguages(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  EnumResourceLanguagesW(module, type, name, AddLanguage, param);
  return TRUE;
}

class SystemLoader final : public ResourceModule::Impl {
 public:
  explicit SystemLoader(HMODULE module) : module_(module) {}
  ~SystemLoader() override { FreeLibrary(module_); }
  SystemLoader(const SystemLoader&) = delete;
  SystemLoader& operator=(const SystemLoader&) = delete;

  std::string ReadString(uint32_t id, size_t max_chars, ResourceError* error) const override {
    if (error != nullptr) *error = ResourceError{};
    // String identifiers are 16 bits wide; the system's loader would read a
    // larger one as its low 16 bits, another string.
    if (id > 0xFFFF) {
      if (error != nullptr) error->reason = ResourceReason::kIdOutOfRange;
      return std::string();
    }
    if (max_chars >= static_cast<size_t>(INT_MAX)) max_chars = INT_MAX - 1;
    std::vector<char> buf(max_chars + 1, '\0');
    const int n = LoadStringA(module_, id, buf.data(), static_cast<int>(buf.size()));
    if (n <= 0 && error != nullptr) *error = BlockError(module_, id);
    // The text up to its first NUL, as a "%s" copy of the buffer gives it.
    return n > 0 ? std::string(buf.data()) : std::string();
  }

  std::vector<std::string> ReadStringBlock(uint32_t id, size_t max_chars, ResourceError* error) const override {
    // The system's loader reads one string at a time; a block is its 16.
    std::vector<std::string> block(16);
    if (error != nullptr) *error = BlockError(module_, id);
    const uint32_t first = id & ~UINT32_C(15);
    for (uint32_t i = 0; i < 16; ++i) block[i] = ReadString(first + i, max_chars, nullptr);
    return block;
  }

  bool ReadAllStrings(size_t, std::map<uint32_t, std::vector<std::string>>* blocks) const override {
    // The system gives no list of a module's blocks; callers read block by block.
    if (blocks != nullptr) blocks->clear();
    return false;
  }

  std::vector<ResourceError> Faults() const override { return {}; }

  std::vector<uint16_t> Languages() const override {
    std::vector<uint16_t> languages;
    EnumResourceNamesW(module_, MAKEINTRESOURCEW(6), AddBlockLanguages, reinterpret_cast<LONG_PTR>(&languages));
    return languages;
  }

 private:
  HMODULE module_;
};

}  // namespace

std::unique_ptr<ResourceModule> ResourceModule::Open(const std::string& path, ResourceError* error) {
  const std::wstring widePath = WideFromNarrow(path);
  HMODULE module = widePath.empty() ? nullptr : LoadLibraryExW(widePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (error != nullptr) *error = ResourceError{};
  if (module == nullptr) {
    if (error != nullptr)
      error->reason = widePath.empty() ? ResourceReason::kNotFound : ReasonOf(GetLastError(), widePath);
    return nullptr;
  }
  std::unique_ptr<Impl> loader;
  try {
    loader = std::make_unique<SystemLoader>(module);
  } catch (...) {
    FreeLibrary(module);
    throw;
  }
  return Impl::Wrap(std::move(loader));
}

}  // namespace platform
}  // namespace lexo
