/*
 * Runs the program a second time with a chosen pack in force. RunWithPack finds a folder where the
 * pack has the name the library expects, making a temporary copy if need be; RunAgain then puts
 * that folder and the name to show into the environment, drops the option's words and starts the
 * same executable. It waits for the child, because the copy must last as long as the child may
 * read it. In the child, PackShownAs reads the name back. Windows and the other systems each have
 * their own RunAgain and PackPath behind the same signatures.
 */
#include "PackOption.h"

#include "lexo/c.h"

#include <cstdio>
#include <cstdlib>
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
// POSIX leaves it to the program to declare this variable.
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace lexotool {
namespace {

constexpr char kPackName[] = LEXO_PACK_FILE_NAME;

bool IsPackName(const fs::path& name) {
  std::string text = name.filename().string();
  // sizeof counts the closing zero of the array, hence the - 1. The comparison folds ASCII letters
  // only, so it does not depend on the locale.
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
    // create_directory returns false when the folder already exists, so a leftover of an earlier
    // process with the same id is not reused: after lexo-pack-4711-0 comes lexo-pack-4711-1. After
    // 100 tries the result is empty.
    if (fs::create_directory(folder, error)) return folder;
  }
  return fs::path();
}

#if defined(_WIN32)

// One argument of a command line, quoted as CommandLineToArgvW reads it back.
std::wstring Quote(const std::wstring& arg) {
  // An empty argument has to be quoted too, or it would vanish from the command line and shift
  // those after it.
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (const wchar_t ch : arg) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal unless a quote follows. Before a quote each is doubled and one more
    // escapes the quote itself, so one backslash and a quote become three backslashes and a quote.
    out.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += ch;
  }
  // The closing quote comes next, so backslashes at the end are doubled to keep them from escaping
  // it.
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

// Runs this program again with its arguments but the option's words, with
// the folder in LEXO_PACK_DIR; its exit code, or -1.
int RunAgain(const fs::path& folder, const PackRun& run) {
  if (!SetEnvironmentVariableW(fs::u8path(LEXO_PACK_DIR_VARIABLE).wstring().c_str(), folder.wstring().c_str()))
    return -1;
  if (!SetEnvironmentVariableW(L"LEXO_TOOL_PACK_NAME", fs::u8path(run.shownAs).wstring().c_str())) return -1;
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return -1;
  std::wstring commandLine = Quote(argv[0]);
  for (int i = 1; i < count; ++i) {
    // argv[0] is the program, while optionIndex counts from the first argument. With optionIndex 0
    // and optionWords 2, argv[1] and argv[2] are left out.
    const size_t word = static_cast<size_t>(i - 1);
    if (word >= run.optionIndex && word < run.optionIndex + run.optionWords) continue;
    commandLine += L" " + Quote(argv[i]);
  }
  LocalFree(argv);
  std::vector<wchar_t> program(32768);
  const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
  // A path that does not fit is cut and the buffer's size returned, so a length that reaches the
  // size counts as failure.
  if (length == 0 || length >= program.size()) return -1;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Text still buffered here would otherwise come out after the child's.
  std::fflush(stdout);
  // CreateProcessW may write into the command line, so it gets the string's own buffer. The null
  // environment passes on this process's, with the two variables just set.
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

fs::path PackPath(const PackRun& run) {
  // The path as typed, whatever the ANSI code page can spell.
  if (!run.typed) return fs::u8path(run.pack);
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  fs::path path;
  const size_t at = run.optionIndex + run.optionWords;  // the value is the option's last word
  if (argv != nullptr && static_cast<size_t>(count) > at && run.optionWords == 2) path = fs::path(argv[at]);
  if (argv != nullptr) LocalFree(argv);
  return path.empty() ? fs::u8path(run.pack) : path;
}

#else

int RunAgain(const fs::path& folder, const PackRun& run) {
  if (setenv(LEXO_PACK_DIR_VARIABLE, folder.c_str(), 1) != 0) return -1;
  if (setenv("LEXO_TOOL_PACK_NAME", run.shownAs.c_str(), 1) != 0) return -1;
  // The child's argv[0] is this fixed word; run.args holds just the arguments after it.
  std::vector<std::string> words = {"lexo"};
  for (size_t i = 0; i < run.args.size(); ++i) {
    if (i < run.optionIndex || i >= run.optionIndex + run.optionWords) words.push_back(run.args[i]);
  }
  std::vector<char*> argv;
  // These pointers lead into words, which must not change from here until the child is started.
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  std::fflush(stdout);
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  // A child ended by a signal has no exit code and counts as 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

fs::path PackPath(const PackRun& run) { return fs::path(run.pack); }

#endif

}  // namespace

std::string PackShownAs() {
  const char* shown = std::getenv("LEXO_TOOL_PACK_NAME");
  return shown == nullptr ? std::string() : std::string(shown);
}

int RunWithPack(const PackRun& run) {
  std::error_code error;
  // Made absolute because a bare file name has an empty parent_path, which would name no folder to
  // the child.
  const fs::path pack = fs::absolute(PackPath(run), error);
  // The library reads the pack only as ResourceDLL.dll: another name is read
  // from a copy.
  fs::path folder = pack.parent_path();
  fs::path copy;
  if (!IsPackName(pack)) {
    copy = MakeTemporaryFolder(error);
    if (copy.empty() || !fs::copy_file(pack, copy / kPackName, error)) {
      std::fprintf(stderr, "lexo: cannot copy %s to a temporary folder.\n", run.shownAs.c_str());
      if (!copy.empty()) fs::remove_all(copy, error);
      return 1;
    }
    folder = copy;
  }
  int status = RunAgain(folder, run);
  if (status < 0) {
    std::fprintf(stderr, "lexo: cannot run lexo again with the pack %s.\n", run.shownAs.c_str());
    status = 1;
  }
  // Runs whether or not the child could be started, so the copy goes away in both cases.
  if (!copy.empty()) fs::remove_all(copy, error);
  return status;
}

}  // namespace lexotool
