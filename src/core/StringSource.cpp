#include "core/StringSource.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "os/Platform.h"
#include "os/ResourceModule.h"
#include "pe/ResourceLanguage.h"

namespace lexo {

// An opened pack (or none), with the string blocks read so far while the load
// shares it.
struct FilePackEnv::OpenedPack {
  std::unique_ptr<platform::ResourceModule> module;
  bool shared = false;                                          // read through the load's block cache
  mutable std::map<uint32_t, std::vector<std::string>> blocks;  // by id / 16
  mutable bool readAll = false;                                 // whether every block was asked for at once
  mutable bool complete = false;                                // whether blocks holds every block of the pack
  // When complete: the blocks by id / 16 without a search (null: none), up
  // to the last block present.
  mutable std::vector<const std::vector<std::string>*> byBlock;
  // Whether any read gave a text: a module that gives none is no pack read.
  mutable bool gaveText = false;

  std::string GetString(unsigned id) const;
  // Reads every block of the pack at once, into blocks and byBlock.
  void ReadWhole() const;
};

namespace {

std::shared_ptr<FilePackEnv::OpenedPack> OpenOrReport(const std::string& path) {
  auto opened = std::make_shared<FilePackEnv::OpenedPack>();
  opened->module = platform::ResourceModule::Open(path);
  if (opened->module == nullptr) platform::ShowErrorBox(kResourceErrorText, kResourceErrorCaption);
  return opened;
}

class FileSource final : public StringSource {
 public:
  explicit FileSource(std::shared_ptr<const FilePackEnv::OpenedPack> pack) : m_pack(std::move(pack)) {}
  std::string GetString(unsigned id) const override {
    std::string text = m_pack->GetString(id);
    if (!text.empty()) m_pack->gaveText = true;
    return text;
  }

 private:
  std::shared_ptr<const FilePackEnv::OpenedPack> m_pack;
};

// A source over the load's shared pack for the time of one call: it shares
// the pack without holding it.
class SharedSource final : public StringSource {
 public:
  explicit SharedSource(const FilePackEnv::OpenedPack& pack) : m_pack(pack) {}
  std::string GetString(unsigned id) const override {
    std::string text = m_pack.GetString(id);
    if (!text.empty()) m_pack.gaveText = true;
    return text;
  }

 private:
  const FilePackEnv::OpenedPack& m_pack;
};

class MemorySource final : public StringSource {
 public:
  explicit MemorySource(const std::map<unsigned, std::string>& texts) : m_texts(texts) {}
  std::string GetString(unsigned id) const override {
    const auto it = m_texts.find(id);
    return it == m_texts.end() ? std::string() : it->second;
  }

 private:
  const std::map<unsigned, std::string>& m_texts;
};

// The language code of a module's strings, without territory ("fr" for
// French of France or of Canada): the packs' folders are named so. Empty when
// the blocks are in several languages, or in one without a known code.
std::string LanguageOf(const platform::ResourceModule& module) {
  std::string code;
  for (const uint16_t langid : module.Languages()) {
    std::string locale = platform::LocaleOfLanguage(langid);
    locale = locale.substr(0, locale.find('_'));
    if (locale.empty() || (!code.empty() && locale != code)) return std::string();
    code = std::move(locale);
  }
  return code;
}

}  // namespace

void FilePackEnv::OpenedPack::ReadWhole() const {
  // Built aside and kept only once whole, so that a read that fails (out
  // of memory) leaves the cache as it was, to be tried again.
  std::map<uint32_t, std::vector<std::string>> read;
  const bool whole = module->ReadAllStrings(kMaxStringChars, &read);
  std::vector<const std::vector<std::string>*> index;
  if (whole && !read.empty()) index.assign(read.rbegin()->first + 1, nullptr);
  blocks.swap(read);
  for (const auto& [number, strings] : blocks) {
    if (number < index.size()) index[number] = &strings;
  }
  byBlock.swap(index);
  complete = whole;
  readAll = true;
}

std::string FilePackEnv::OpenedPack::GetString(unsigned id) const {
  // Without a module the system's string loader reads the host executable's
  // own string table (none on Linux).
  if (module == nullptr) return platform::HostExecutableString(id, kMaxStringChars);
  if (!shared) return module->ReadString(id, kMaxStringChars);
  // The load reads most strings of the pack: each from the bytes the module
  // read as it opened (a pack's whole file), else all of them at the first
  // read, in one piece where the module can, else one block of 16 at a time.
  if (id > 0xFFFF) return std::string();
  if (module->HoldsOpenedStrings()) return module->ReadOpenedString(id, kMaxStringChars);
  if (!readAll) ReadWhole();
  const unsigned block = id / 16;
  if (complete) {
    const std::vector<std::string>* strings = block < byBlock.size() ? byBlock[block] : nullptr;
    return strings == nullptr || id % 16 >= strings->size() ? std::string() : (*strings)[id % 16];
  }
  auto known = blocks.find(block);
  if (known == blocks.end()) known = blocks.emplace(block, module->ReadStringBlock(id, kMaxStringChars)).first;
  return id % 16 < known->second.size() ? known->second[id % 16] : std::string();
}

FilePackEnv::FilePackEnv() : FilePackEnv(platform::PackFolder() + kResourceModuleName) {}

FilePackEnv::FilePackEnv(std::string path) : m_path(std::move(path)) {}

FilePackEnv::~FilePackEnv() { EndLoad(); }

std::unique_ptr<StringSource> FilePackEnv::OpenSource() {
  if (m_loading && m_shared != nullptr) return std::make_unique<FileSource>(m_shared);
  std::shared_ptr<OpenedPack> opened = OpenOrReport(m_path);
  if (m_loading && opened->module != nullptr) {
    opened->shared = true;
    m_shared = opened;
    if (!m_loaded.read) m_loaded = PackRecord{true, m_path, LanguageOf(*opened->module)};
  }
  return std::make_unique<FileSource>(std::move(opened));
}

void FilePackEnv::WithOpening(ReadOpening read, void* context) {
  if (m_loading && m_shared != nullptr) {
    read(SharedSource(*m_shared), context);
    return;
  }
  PackEnv::WithOpening(read, context);
}

void FilePackEnv::EndLoad() {
  m_loading = false;
  if (m_shared == nullptr) return;
  if (!m_shared->gaveText) m_loaded = PackRecord();
  m_shared->shared = false;
  // Sources still open read the file from now on: the bytes read on
  // opening are not kept for them.
  if (m_shared->module != nullptr) m_shared->module->DropOpenedStrings();
  m_shared->blocks.clear();
  m_shared->byBlock.clear();
  m_shared->complete = false;
  m_shared.reset();
}

std::unique_ptr<StringSource> FilePackEnv::OpenFile(const std::string& path) {
  return std::make_unique<FileSource>(OpenOrReport(path));
}

MemoryPackEnv::MemoryPackEnv(std::map<unsigned, std::string> texts) : m_texts(std::move(texts)) {}

std::unique_ptr<StringSource> MemoryPackEnv::OpenSource() {
  ++m_openings;
  return std::make_unique<MemorySource>(m_texts);
}

}  // namespace lexo
