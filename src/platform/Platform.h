// The operating-system services the library needs, and nothing more: where the
// host executable lies, and how an error is shown to a person.

#ifndef LEXO_PLATFORM_PLATFORM_H_
#define LEXO_PLATFORM_PLATFORM_H_

#include <string>

namespace lexo {
namespace platform {

// The folder of the host executable (the program of the process, not this
// library), ending with its separator; empty when it cannot be found. There
// is no length limit.
std::string HostExecutableFolder();

// Shows an error to the person at the machine and returns once it has been
// seen. Where no message box exists, it is one line "caption: text" on
// standard error.
void ShowErrorBox(const char* text, const char* caption);

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_PLATFORM_H_
