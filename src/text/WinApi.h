// The Windows API headers, as every Windows file of the library includes
// them: without the rarely used parts and without the min and max macros.

#ifndef LEXO_TEXT_WIN_API_H_
#define LEXO_TEXT_WIN_API_H_

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#endif  // LEXO_TEXT_WIN_API_H_
