// Paths between the library's narrow strings and the wide-character Windows
// services. The library carries paths as UTF-8, so that every folder name
// survives, whatever the ANSI code page can represent.

#ifndef LEXO_PLATFORM_WIN_PATH_H_
#define LEXO_PLATFORM_WIN_PATH_H_

#include <string>

namespace lexo {
namespace platform {

// UTF-8 of a wide path; empty when it cannot be converted.
std::string Utf8FromWide(const std::wstring& wide);

// The wide form of a narrow path: read as UTF-8 when it is valid UTF-8, else
// in the ANSI code page (a path a program received from its command line).
std::wstring WideFromNarrow(const std::string& narrow);

}  // namespace platform
}  // namespace lexo

#endif  // LEXO_PLATFORM_WIN_PATH_H_
