#include "frame/ResourceStrings.h"

#include <map>
#include <vector>

#include "platform/Platform.h"
#include "platform/ResourceModule.h"
#include "platform/Text.h"

namespace lexo {

// An opened pack (or none), with the string blocks read so far while a load
// shares it.
struct CResourceStrings::Module {
  std::unique_ptr<platform::ResourceModule> module;
  bool remember = false;
  mutable std::map<uint32_t, std::vector<std::string>> blocks;  // by id / 16
  mutable bool readAll = false;                                 // whether every block was asked for at once
  mutable bool complete = false;                                // whether blocks holds every block of the pack
  // Sources and the load using this module. Counted without atomics: every
  // user lives on the loading thread.
  int users = 0;

  static Module* Use(Module* module) {
    ++module->users;
    return module;
  }
  static void Release(Module* module) {
    if (--module->users == 0) delete module;
  }
};

namespace {

// The load in progress on the loading thread; loads and unloads are
// serialised by the platform's loader.
CResourceLoad* g_load = nullptr;

std::unique_ptr<platform::ResourceModule> OpenOrReport(const std::string& path) {
  std::unique_ptr<platform::ResourceModule> module = platform::ResourceModule::Open(path);
  if (module == nullptr) platform::ShowErrorBox(kResourceErrorText, kResourceErrorCaption);
  return module;
}

// Replaces every occurrence of token in text by piece; false if there is none.
bool ReplaceAll(std::string& text, const char* token, const std::string& piece) {
  size_t pos = text.find(token);
  if (pos == std::string::npos) return false;
  const size_t tokenLength = std::char_traits<char>::length(token);
  while (pos != std::string::npos) {
    text.replace(pos, tokenLength, piece);
    pos = text.find(token, pos + piece.size());
  }
  return true;
}

}  // namespace

CResourceStrings::CResourceStrings() {
  CResourceLoad* load = g_load != nullptr && g_load->m_active ? g_load : nullptr;
  if (load != nullptr && load->m_module != nullptr) {
    m_hModule = Module::Use(load->m_module);
    return;
  }
  std::unique_ptr<Module> opened(new Module());
  opened->module = OpenOrReport(platform::HostExecutableFolder() + kResourceModuleName);
  m_hModule = Module::Use(opened.release());
  if (load != nullptr && m_hModule->module != nullptr) {
    m_hModule->remember = true;
    load->m_module = Module::Use(m_hModule);
  }
}

CResourceStrings::CResourceStrings(const std::string& path) {
  std::unique_ptr<Module> opened(new Module());
  opened->module = OpenOrReport(path);
  m_hModule = Module::Use(opened.release());
}

CResourceStrings::~CResourceStrings() { Module::Release(m_hModule); }

bool CResourceStrings::IsOpen() const { return m_hModule->module != nullptr; }

std::string CResourceStrings::GetString(unsigned id) const {
  // Without a module the system's string loader reads the host executable's
  // own string table (none on Linux).
  const Module& source = *m_hModule;
  if (source.module == nullptr) return platform::HostExecutableString(id, kMaxStringChars);
  if (!source.remember) return source.module->ReadString(id, kMaxStringChars);
  // The load reads most strings of the pack: all of them at the first read,
  // in one piece where the module can, else one block of 16 at a time.
  if (id > 0xFFFF) return std::string();
  if (!source.readAll) {
    source.readAll = true;
    source.complete = source.module->ReadAllStrings(kMaxStringChars, &source.blocks);
  }
  const unsigned block = id / 16;
  auto known = source.blocks.find(block);
  if (known == source.blocks.end()) {
    if (source.complete) return std::string();  // the pack has no such block
    known = source.blocks.emplace(block, source.module->ReadStringBlock(id, kMaxStringChars)).first;
  }
  return known->second[id % 16];
}

CResourceLoad::CResourceLoad() : m_outer(g_load) { g_load = this; }

void CResourceLoad::End() {
  using Module = CResourceStrings::Module;
  if (!m_active) return;
  m_active = false;
  if (m_module != nullptr) {
    m_module->remember = false;
    m_module->blocks.clear();
    m_module->complete = false;
    Module::Release(m_module);
    m_module = nullptr;
  }
  if (g_load == this) g_load = m_outer;
}

std::string ComposeString(const unsigned* ids, size_t count) {
  CResourceStrings source;
  return ComposeString(source, ids, count);
}

std::string ComposeString(const CResourceStrings& source, const unsigned* ids, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    std::string piece = source.GetString(ids[i]);
    text::TrimRight(text);
    text::TrimLeft(piece);
    if (ReplaceAll(text, "%1", piece) || ReplaceAll(text, "%2", piece)) continue;
    if (text.empty()) {
      text = std::move(piece);
    } else {
      text += ' ';
      text += piece;
    }
  }
  return text;
}

std::string ComposeString(std::initializer_list<unsigned> ids) { return ComposeString(ids.begin(), ids.size()); }

}  // namespace lexo
