# Fails unless every shared library that FILE (an ELF binary) needs at run
# time (its NEEDED entries) is part of the C and C++ run time: libc, libm,
# libstdc++, libgcc_s or the dynamic loader; or matches the regular
# expression ALLOWED, when given.
#   cmake -DREADELF=<readelf> -DFILE=<binary> [-DALLOWED=<regex>] -P RuntimeDependencies.cmake
if(NOT READELF)
  find_program(READELF readelf REQUIRED)
endif()
execute_process(COMMAND ${READELF} -d ${FILE} OUTPUT_VARIABLE dynamic ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf -d failed on ${FILE}: ${errors}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\) +Shared library: \\[[^\n]*\\]" entries "${dynamic}")
set(needed)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^.*\\[(.*)\\]$" "\\1" name "${entry}")
  list(APPEND needed ${name})
endforeach()
# Every dynamically linked program needs the C library: none found means the
# output was not read.
if(NOT needed MATCHES "(^|;)libc\\.so")
  message(FATAL_ERROR "No NEEDED entry for libc in ${FILE}: ${needed}")
endif()
set(beyond)
foreach(name IN LISTS needed)
  if(name MATCHES "^(libc|libm|libstdc\\+\\+|libgcc_s)\\.so(\\.[0-9]+)*$" OR name MATCHES "^ld-linux[-a-z0-9_.]*\\.so(\\.[0-9]+)*$")
    continue()
  endif()
  if(ALLOWED AND name MATCHES "${ALLOWED}")
    continue()
  endif()
  list(APPEND beyond ${name})
endforeach()
if(beyond)
  message(FATAL_ERROR "${FILE} needs ${beyond} at run time (all it needs: ${needed})")
endif()
message(STATUS "${FILE} needs: ${needed}")
