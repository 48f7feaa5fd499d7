// What a host test needs from the system, the same on Linux and Windows:
// loading and unloading the library, resolving GetLexoAPI, watching the
// error reports shown while a call runs, and spelling a text in the system's
// narrow code page.
//
// Reports are gathered as lines "caption: text\n". On Linux the library
// writes them to standard error; on Windows they are message boxes, which are
// answered (OK) as they open and described by their caption and text, with a
// note in brackets when the box lacks the error icon or has other buttons
// than a single OK.

#ifndef LEXO_TESTS_HOST_HOST_LOADER_H_
#define LEXO_TESTS_HOST_HOST_LOADER_H_

#include <cstdio>
#include <string>

#include "lexo/Lexo.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef LoadLibrary  // the test environment of that name
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace host {

#if defined(_WIN32)

using Library = HMODULE;

inline std::string SystemPath(const char* path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
  return out;
}

namespace detail {

inline std::string*& ReportSink() {
  static std::string* sink = nullptr;
  return sink;
}

inline std::string DescribeBox(HWND box) {
  char caption[256] = "";
  char text[1024] = "";
  GetWindowTextA(box, caption, sizeof caption);
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the message text control
  bool errorIcon = false;
  int buttons = 0;
  bool okButton = false;
  const HICON error = LoadIcon(nullptr, IDI_ERROR);
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    if ((style & WS_VISIBLE) == 0) continue;
    if (lstrcmpiA(cls, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
      errorIcon = errorIcon || reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) == error;
    } else if (lstrcmpiA(cls, "Button") == 0) {
      ++buttons;
      okButton = okButton || GetDlgCtrlID(child) == IDOK;
    }
  }
  std::string line = std::string(caption) + ": " + text;
  if (!errorIcon) line += " [no error icon]";
  if (buttons != 1 || !okButton) line += " [not a single OK button]";
  return line + "\n";
}

// Runs after each message a dialog of this thread has handled: once a
// dialog has set itself up, it is described and answered.
inline LRESULT CALLBACK AnswerBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    char cls[16] = "";
    if (message->message == WM_INITDIALOG && GetClassNameA(message->hwnd, cls, sizeof cls) > 0 &&
        lstrcmpA(cls, "#32770") == 0) {
      const std::string line = DescribeBox(message->hwnd);
      if (ReportSink() != nullptr) {
        *ReportSink() += line;
      } else {
        std::fprintf(stderr, "unexpected box: %s", line.c_str());
      }
      PostMessageA(message->hwnd, WM_COMMAND, IDOK, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// From the first call on, every box this thread opens is answered, so that
// no test can wait on one.
inline void AnswerBoxes() {
  static const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AnswerBox, nullptr, GetCurrentThreadId());
  (void)hook;
}

}  // namespace detail

inline Library Load(const char* path) {
  detail::AnswerBoxes();
  return LoadLibraryA(SystemPath(path).c_str());
}

inline LexoGetAPIFunction GetAPIFunction(Library library) {
  return reinterpret_cast<LexoGetAPIFunction>(reinterpret_cast<void (*)()>(GetProcAddress(library, "GetLexoAPI")));
}

inline bool Unload(Library library) { return FreeLibrary(library) != 0; }

inline bool IsLoaded(const char* path) { return GetModuleHandleA(SystemPath(path).c_str()) != nullptr; }

inline std::string LastError() { return "system error " + std::to_string(GetLastError()); }

template <class F>
std::string CaptureReports(F fn) {
  detail::AnswerBoxes();
  std::string reports;
  detail::ReportSink() = &reports;
  fn();
  detail::ReportSink() = nullptr;
  return reports;
}

// The text of a UTF-8 literal in the ANSI code page.
inline std::string Narrow(const char* utf8) {
  const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &wide[0], wideLength);
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &out[0], length, nullptr, nullptr);
  out.resize(out.size() - 1);  // the terminator
  return out;
}

// A text of the ANSI code page (what the library gives on Windows) in UTF-8.
inline std::string Utf8(const std::string& ansi) {
  if (ansi.empty()) return ansi;
  const int n = static_cast<int>(ansi.size());
  const int wideLength = MultiByteToWideChar(CP_ACP, 0, ansi.data(), n, nullptr, 0);
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), n, &wide[0], wideLength);
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, &out[0], length, nullptr, nullptr);
  return out;
}

#else  // POSIX

using Library = void*;

inline Library Load(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }

inline LexoGetAPIFunction GetAPIFunction(Library library) {
  return reinterpret_cast<LexoGetAPIFunction>(dlsym(library, "GetLexoAPI"));
}

inline bool Unload(Library library) { return dlclose(library) == 0; }

inline bool IsLoaded(const char* path) {
  void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);  // NOLOAD took a reference
  return handle != nullptr;
}

inline std::string LastError() {
  const char* error = dlerror();
  return error != nullptr ? error : "";
}

// Runs fn with standard error redirected to a file; returns what was written.
template <class F>
std::string CaptureReports(F fn) {
  std::fflush(stderr);
  FILE* capture = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  fn();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string text;
  std::rewind(capture);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, capture)) > 0) text.append(buf, n);
  std::fclose(capture);
  return text;
}

// Narrow text is UTF-8 already.
inline std::string Narrow(const char* utf8) { return utf8; }
inline std::string Utf8(const std::string& narrow) { return narrow; }

#endif

// One error report, in the form gathered above.
inline constexpr char kReport[] = "Error: Cannot load ResourceDLL.DLL\n";
// Openings of the pack during a load: units, north references, data kinds,
// and two label texts for each of the 140 fixed labels and the two two-state
// labels of kind 135.
inline constexpr size_t kOpeningsPerLoad = 3 + 2 * (140 + 2);

// How many reports text holds; npos when it holds anything else.
inline size_t CountReports(const std::string& text) {
  size_t count = 0;
  size_t pos = 0;
  const size_t length = sizeof(kReport) - 1;
  for (; text.compare(pos, length, kReport) == 0; pos += length) ++count;
  return pos == text.size() ? count : std::string::npos;
}

}  // namespace host

#endif  // LEXO_TESTS_HOST_HOST_LOADER_H_
