/*
 * Reads a pack into a PackTexts, either by parsing a .rc source or by asking a built module for
 * each 16-bit string id. ReadPack is the way in: it clears the result, picks the reader by the
 * file name alone, and on failure leaves the reason in pack->problem as well as on err. A source
 * first passes ReadTextFile, which bounds what the parser gets. Problems in a source stop a strict
 * read but not a lenient one, while faults in a module are collected and never fail the read.
 */
#include "Pack.h"

#include <sys/stat.h>

#include <memory>

#include "Output.h"
#include "os/ResourceModule.h"

#if defined(_WIN32)
#include "os/WinPath.h"
#endif

namespace lexotool {
namespace {

using lexo::platform::ModuleOpenError;
using lexo::platform::ResourceModule;

// 16,777,216 bytes. Both tests against it use >, so a file of exactly this size is still read. The
// messages below spell the limit out and must change with it.
constexpr size_t kMaxTextFile = 16u << 20;
// A string holds at most 0xFFFF UTF-16 units, so at most that many characters.
constexpr size_t kWholeText = 0xFFFF;

std::string OpenErrorReason(ModuleOpenError error) {
  switch (error) {
    case ModuleOpenError::kNotFound:
      return "there is no such file";
    case ModuleOpenError::kNotRegularFile:
      return "it is not a regular file";
    case ModuleOpenError::kUnreadable:
      return "it cannot be read";
    case ModuleOpenError::kNotAModule:
      return "it is not a Windows module (no valid PE32 or PE32+ headers)";
    case ModuleOpenError::kNone:
      break;
  }
  return "it cannot be opened";
}

bool ReadModule(const std::string& path, PackTexts* pack, std::FILE* err) {
  lexo::platform::ResourceError error;
  // The portable reader on every system: texts in UTF-8 and every fault
  // named, as on Linux also on Windows.
  const std::unique_ptr<ResourceModule> module = ResourceModule::OpenPortable(path, &error);
  if (module == nullptr) {
    // A file that is there but is no module: say what in it is wrong, and where.
    const ModuleOpenError kind = lexo::platform::OpenErrorOf(error.reason);
    // Just this kind of failure gets the reader's own description added; for a missing file the
    // reason alone says enough.
    const std::string detail = kind == ModuleOpenError::kNotAModule ? "; " + lexo::platform::Describe(error) : "";
    if (err != nullptr) {
      std::fprintf(err, "lexo: %s is not a readable resource module: %s%s.\n", Printable(path).c_str(),
                   OpenErrorReason(kind).c_str(), detail.c_str());
    }
    pack->problem = "it is not a readable resource module: " + OpenErrorReason(kind) + detail;
    return false;
  }
  for (const lexo::platform::ResourceError& fault : module->Faults()) {
    pack->faults.push_back(lexo::platform::Describe(fault));
  }
  const std::vector<uint16_t> languages = module->Languages();
  // With no language, or with two or more, hasLanguage stays false, since no single one could
  // stand for all the texts.
  if (languages.size() == 1) {
    pack->hasLanguage = true;
    pack->language = languages.front();
  }
  // The reader answers at once for a block the module lacks.
  for (uint32_t id = 0; id <= 0xFFFF; ++id) {
    // One character is enough to tell whether there is a text, so the full read is made just for
    // ids that have one.
    if (module->ReadString(id, 1).empty()) continue;
    pack->texts[id] = module->ReadString(id, kWholeText);
  }
  return true;
}

}  // namespace

bool IsPackSource(const std::string& path) {
  // Without this, size() - 3 would wrap for a shorter path and substr would throw. "fr.RC" passes,
  // "fr.rc.dll" does not, as its last three characters are "dll".
  if (path.size() < 3) return false;
  const std::string tail = path.substr(path.size() - 3);
  return tail[0] == '.' && (tail[1] == 'r' || tail[1] == 'R') && (tail[2] == 'c' || tail[2] == 'C');
}

std::string AtLine(const std::string& path, size_t line, const std::string& message) {
  return Printable(path) + ":" + std::to_string(line) + ": " + message;
}

bool ReadTextFile(const std::string& path, std::string* bytes, std::string* reason) {
#if defined(_WIN32)
  const std::wstring wide = lexo::platform::WideFromNarrow(path);
  struct _stat64 info;
  const bool found = !wide.empty() && _wstat64(wide.c_str(), &info) == 0;
#else
  struct stat info;
  const bool found = stat(path.c_str(), &info) == 0;
#endif
  if (!found) {
    *reason = "there is no such file";
    return false;
  }
  // Never opens a FIFO or device, which could block or never end.
  if ((info.st_mode & S_IFMT) != S_IFREG) {
    *reason = "it is not a regular file";
    return false;
  }
  // Refuses a large file before any of it is read. The loop below counts again, because the file
  // can grow meanwhile and some systems report size 0 for files that do have content.
  if (static_cast<unsigned long long>(info.st_size) > kMaxTextFile) {
    *reason = "it is larger than 16 MiB";
    return false;
  }
#if defined(_WIN32)
  std::FILE* file = _wfopen(wide.c_str(), L"rb");
#else
  std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
  if (file == nullptr) {
    *reason = "it cannot be read";
    return false;
  }
  bytes->clear();
  char buffer[65536];
  size_t got = 0;
  // The size is tested before each append, so bytes can pass the limit by at most one buffer,
  // which is how the test after the loop sees a file that is too long.
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && bytes->size() <= kMaxTextFile) {
    bytes->append(buffer, got);
  }
  // Must be asked before fclose, after which the stream may no longer be used.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed || bytes->size() > kMaxTextFile) {
    *reason = failed ? "it cannot be read" : "it is larger than 16 MiB";
    return false;
  }
  return true;
}

void ReportProblems(const PackTexts& pack, std::FILE* err) {
  for (const RcProblem& problem : pack.source.problems) {
    // With an id the line reads like "lexo: fr.rc:12: id 40: ...", without one the message follows
    // the line number directly.
    const std::string id = problem.hasId ? "id " + std::to_string(problem.id) + ": " : std::string();
    std::fprintf(err, "lexo: %s\n", AtLine(pack.path, problem.line, id + problem.message + ".").c_str());
  }
}

bool ReadPack(const std::string& path, bool lenient, PackTexts* pack, std::FILE* err) {
  *pack = PackTexts();
  pack->path = path;
  if (!IsPackSource(path)) return ReadModule(path, pack, err);
  pack->isSource = true;
  std::string bytes;
  std::string reason;
  if (!ReadTextFile(path, &bytes, &reason)) {
    if (err != nullptr) {
      std::fprintf(err, "lexo: %s cannot be read as a pack source: %s.\n", Printable(path).c_str(), reason.c_str());
    }
    pack->problem = "it cannot be read as a pack source: " + reason;
    return false;
  }
  RcProblem error;
  if (!ParseRcSource(bytes, &pack->source, &error)) {
    if (err != nullptr) std::fprintf(err, "lexo: %s\n", AtLine(path, error.line, error.message + ".").c_str());
    pack->problem = "line " + std::to_string(error.line) + ": " + error.message;
    return false;
  }
  // A strict read ends here with pack->texts still empty, though pack->source is filled. Err gets
  // every problem, pack->problem just the first.
  if (!lenient && !pack->source.problems.empty()) {
    if (err != nullptr) ReportProblems(*pack, err);
    pack->problem =
        "line " + std::to_string(pack->source.problems.front().line) + ": " + pack->source.problems.front().message;
    return false;
  }
  // Copied out of the source so that callers find texts and language in the same members for both
  // kinds of pack.
  pack->texts = pack->source.texts;
  pack->hasLanguage = pack->source.hasLanguage;
  pack->language = pack->source.language;
  return true;
}

}  // namespace lexotool
