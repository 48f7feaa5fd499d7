// The operating-system services the library needs, and nothing more: where the
// host executable lies, where the pack is looked up, the user's languages, and
// how an error is shown to a person.

#ifndef LEXO_OS_PLATFORM_H_
#define LEXO_OS_PLATFORM_H_

#include <cstddef>
#include <string>

#include "pe/ResourceLanguage.h"

namespace lexo {
namespace platform {

// The folder of the host executable (the program of the process, not this
// library), ending with its separator; empty when it cannot be found. There
// is no length limit. On Windows it is found with the wide-character services
// and given in UTF-8, so any folder name survives.
std::string HostExecutableFolder();

// The environment variable that names the folder the pack is looked up in.
inline constexpr char kPackFolderVariable[] = "LEXO_PACK_DIR";

// The folder the pack is looked up in, ending with its separator: the value of
// LEXO_PACK_DIR when it is set and not empty, else HostExecutableFolder().
// The variable is ignored in a process running with raised privileges
// (setuid or setgid, as secure_getenv does). On Windows it is read from the
// wide-character environment of the process and given in UTF-8.
std::string PackFolder();

// The string `id` of the host executable's own string table, cut to
// `max_chars` characters; empty when it has none. This is what the system's
// string loader reads when it is given no module. Executables on Linux carry
// no string table: always empty there.
std::string HostExecutableString(unsigned id, size_t max_chars);

// The user's and the system's languages, for the portable pack reader to
// choose among a block's languages as the system's loader would: on Windows
// the system's user interface and system languages, elsewhere the locale of
// the process environment (LanguagePreference::FromEnvironment).
LanguagePreference UserLanguages();

// Shows an error to the person at the machine and returns once it has been
// seen: on Windows a message box with the error icon and an OK button. Where
// no message box exists, it is one line "caption: text" on standard error.
void ShowErrorBox(const char* text, const char* caption);

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_OS_PLATFORM_H_
