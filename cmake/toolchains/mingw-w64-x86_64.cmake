# Cross-builds the Windows (x86-64) library and programs with Debian's
# mingw-w64 compilers (posix thread model). Test programs run under Wine when
# it is installed.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LEXO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LEXO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEXO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LEXO_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw-w64 tree only; build tools from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${LEXO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(LEXO_WINE NAMES wine wine64)
if(LEXO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LEXO_WINE})
endif()

# The C++ and thread run times are linked in, so Lexo.dll and the programs
# run with the system's DLLs alone (no PATH setup under Wine or Windows).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
