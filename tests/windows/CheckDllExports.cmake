# Fails unless the export table of the DLL LIBRARY holds exactly one entry,
# GetLexoAPI by name.
#
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<dll> -P CheckDllExports.cmake

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${LIBRARY}")
endif()
string(REGEX MATCH "Export Address Table -- Ordinal Base [0-9]+\n([^\n]*\n)*" addresses "${dump}")
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t\\[ *[0-9]+\\] [^\n]*\n)*" names "${dump}")
string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]*" name_lines "${names}")
set(exported)
foreach(line IN LISTS name_lines)
  string(REGEX REPLACE "^\t\\[ *[0-9]+\\] " "" name "${line}")
  list(APPEND exported ${name})
endforeach()
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] \\+base\\[" address_lines "${addresses}")
list(LENGTH address_lines address_count)
if(NOT exported STREQUAL "GetLexoAPI" OR NOT address_count EQUAL 1)
  message(FATAL_ERROR "Exported: ${exported} (${address_count} addresses)")
endif()
message(STATUS "exports: ${exported}")
