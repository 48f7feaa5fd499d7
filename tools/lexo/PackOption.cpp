#include "PackOption.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// CommandLineToArgvW
#include <shellapi.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace lexotool {
namespace {

constexpr char kPackName[] = "ResourceDLL.dll";

bool IsPackName(const fs::path& name) {
  std::string text = name.filename().string();
  if (text.size() != sizeof kPackName - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
    if (lower(text[i]) != lower(kPackName[i])) return false;
  }
  return true;
}

// A new, empty folder of this process in the temporary folder.
fs::path MakeTemporaryFolder(std::error_code& error) {
  const fs::path base = fs::temp_directory_path(error);
  if (error) return fs::path();
#if defined(_WIN32)
  const unsigned long id = GetCurrentProcessId();
#else
  const unsigned long id = static_cast<unsigned long>(getpid());
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder = base / ("lexo-pack-" + std::to_string(id) + "-" + std::to_string(attempt));
    if (fs::create_directory(folder, error)) return folder;
  }
  return fs::path();
}

#if defined(_WIN32)

// One argument of a command line, quoted as CommandLineToArgvW reads it back.
std::wstring Quote(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (const wchar_t ch : arg) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += ch;
  }
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

// Runs this program again with its arguments but the first two (--pack
// PATH), with the folder in LEXO_PACK_DIR; its exit code, or -1.
int RunAgain(const fs::path& folder) {
  if (!SetEnvironmentVariableW(L"LEXO_PACK_DIR", folder.wstring().c_str())) return -1;
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return -1;
  std::wstring commandLine = Quote(argv[0]);
  for (int i = 3; i < count; ++i) commandLine += L" " + Quote(argv[i]);
  LocalFree(argv);
  std::vector<wchar_t> program(32768);
  const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
  if (length == 0 || length >= program.size()) return -1;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::fflush(stdout);
  if (!CreateProcessW(program.data(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

fs::path PackPath(const std::string&) {
  // The path as typed, whatever the ANSI code page can spell.
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  fs::path path;
  if (argv != nullptr && count > 2) path = fs::path(argv[2]);
  if (argv != nullptr) LocalFree(argv);
  return path;
}

#else

int RunAgain(const fs::path& folder, const std::vector<std::string>& args) {
  if (setenv("LEXO_PACK_DIR", folder.c_str(), 1) != 0) return -1;
  std::vector<std::string> words = {"lexo"};
  words.insert(words.end(), args.begin() + 2, args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  std::fflush(stdout);
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

fs::path PackPath(const std::string& arg) { return fs::path(arg); }

#endif

}  // namespace

bool RunWithPack(const std::vector<std::string>& args, int* status) {
  if (args.empty() || args[0] != "--pack") return false;
  if (args.size() < 2 || args[1].empty()) {
    std::fprintf(stderr, "lexo: '--pack' takes one PACK.dll.\nRun 'lexo --help' for the subcommands.\n");
    *status = 2;
    return true;
  }
  std::error_code error;
  const fs::path pack = fs::absolute(PackPath(args[1]), error);
  if (error || !fs::is_regular_file(pack, error)) {
    std::fprintf(stderr, "lexo: %s is not a file.\n", args[1].c_str());
    *status = 1;
    return true;
  }
  // The library reads the pack only as ResourceDLL.dll: another name is read
  // from a copy.
  fs::path folder = pack.parent_path();
  fs::path copy;
  if (!IsPackName(pack)) {
    copy = MakeTemporaryFolder(error);
    if (copy.empty() || !fs::copy_file(pack, copy / kPackName, error)) {
      std::fprintf(stderr, "lexo: cannot copy %s to a temporary folder.\n", args[1].c_str());
      if (!copy.empty()) fs::remove_all(copy, error);
      *status = 1;
      return true;
    }
    folder = copy;
  }
#if defined(_WIN32)
  *status = RunAgain(folder);
#else
  *status = RunAgain(folder, args);
#endif
  if (*status < 0) {
    std::fprintf(stderr, "lexo: cannot run lexo again with the pack %s.\n", args[1].c_str());
    *status = 1;
  }
  if (!copy.empty()) fs::remove_all(copy, error);
  return true;
}

}  // namespace lexotool
