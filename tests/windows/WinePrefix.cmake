# Creates the Wine prefix the tests run in, once: a fresh prefix set up by
# wineboot, whose windows need no display (Wine's null graphics driver), so
# that a message box opens and can be answered with no X server.
#
#   cmake -DWINE=<wine> -DPREFIX=<folder> -P WinePrefix.cmake

set(marker ${PREFIX}/lexo-prefix-ready)
if(EXISTS ${marker})
  return()
endif()
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
# No Mono or Gecko installer: nothing here needs them.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
get_filename_component(bin ${WINE} DIRECTORY)
find_program(WINESERVER wineserver HINTS ${bin} REQUIRED)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wineboot failed (${rc})")
endif()
execute_process(COMMAND ${WINE} reg add "HKCU\\Software\\Wine\\Drivers" /v Graphics /d null /f
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "setting the null graphics driver failed (${rc})")
endif()
# The driver is chosen when the prefix's session starts: end this one.
execute_process(COMMAND ${WINESERVER} -w)
file(WRITE ${marker} "")
message(STATUS "Wine prefix ready: ${PREFIX}")
