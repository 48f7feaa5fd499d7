// Stand-in for the application-object base of the Windows class library the
// host also uses. The library's start-up and shut-down code are overrides of
// InitInstance and ExitInstance; the module frame calls them at load and
// unload.

#ifndef LEXO_PLATFORM_WIN_APP_H_
#define LEXO_PLATFORM_WIN_APP_H_

namespace lexo {
namespace platform {

class CWinApp {
 public:
  CWinApp() = default;
  virtual ~CWinApp() = default;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Start-up; true means success. The base does nothing and succeeds.
  virtual bool InitInstance() { return true; }
  // Shut-down; returns the exit code. The base does nothing.
  virtual int ExitInstance() { return 0; }
};

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_WIN_APP_H_
