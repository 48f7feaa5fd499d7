# The layer check: fails when a file of the tree read a file its folder may
# not use. It reads what the compiler read, Ninja's record of the headers of
# every translation unit (ninja -t deps), so the form of an include (quotes
# or angle brackets, indented, a relative path) makes no difference.
#   cmake -DNINJA=<ninja> -DSOURCE_DIR=<tree> -DBUILD_DIR=<build> -DSTAMP=<file> -P CheckLayers.cmake
#
# Every file belongs to a unit: a layer of src/ (text, pe, os, core, tables,
# dict/<dictionary>, frame, c), public (include/lexo), tools/<tool>, bench,
# fuzz or tests/<folder>. Generated files belong to the unit of their place
# in the build folder. A unit may use its own files, the public headers, and
# what its allowance below names: units, "dict/*" for every dictionary, or
# single files.

cmake_minimum_required(VERSION 3.25)

# The library, bottom to top: each layer uses the layers below it.
set(allow_text "")
set(allow_pe text)
set(allow_os text pe)
set(allow_core text pe os)
set(allow_tables text pe os core)
# Within dict, a dictionary uses only the dictionaries it is built on.
set(dict_base text pe os core tables)
set(allow_dict/data ${dict_base} dict/labels dict/translate)
set(allow_dict/labels ${dict_base})
set(allow_dict/north ${dict_base})
set(allow_dict/signalk ${dict_base} dict/units)
set(allow_dict/translate ${dict_base})
set(allow_dict/units ${dict_base})
set(allow_frame ${dict_base} dict/*)
# The C interface: a client of the public headers, with the one UTF-8 module
# and the one code-page conversion of text/.
set(allow_c src/text/Utf8.h src/text/CodePage.h)
# The lexo program: the pack reader, the text rules, the fixed tables and the
# pack environment; never a dictionary or the frame, which it reaches only
# through the public interfaces like any host. The case-table generator
# writes the table of text/.
set(allow_tools/lexo text pe os core tables)
set(allow_tools/casegen text)
# The benchmarks measure the library from inside too, and write their peer's
# catalogs with the tool's PO writer.
set(allow_bench text pe os core tables dict/* frame tools/lexo/PoFile.h)
# The fuzz targets: the reader and the text rules, the tool's pack text
# readers, and the reference case rules of the unit tests.
set(allow_fuzz text pe os core tables tools/lexo tests/unit/CaseReference.h)
# Tests of the layers may use every layer; tests of the interfaces are hosts:
# the public headers and their own support only.
set(every_layer text pe os core tables dict/* frame)
set(allow_tests/unit ${every_layer})
set(allow_tests/platform ${every_layer})
set(allow_tests/oom ${every_layer})
set(allow_tests/windows ${every_layer} tests/platform tests/host)
set(allow_tests/tool ${every_layer} tools/lexo)
set(allow_tests/host "")
# The Windows build builds tests/c below tests/windows, with the function
# list it generates from lexo/c.h.
set(allow_tests/c tests/host tests/windows/c/generated/CFunctions.h)
set(allow_tests/example "")
set(allow_tests/packs tests/host)
set(allow_tests/signalk tests/host)
set(allow_tests/install "")

# The unit of a file (an absolute path, links resolved) in ${var}, and its
# path in the tree in ${var}_path; empty for a file outside the tree.
function(unit_of file var)
  set(unit "")
  set(path "")
  string(FIND "${file}" "${BUILD_DIR}/" in_build)
  string(FIND "${file}" "${SOURCE_DIR}/" in_source)
  if(in_build EQUAL 0)
    file(RELATIVE_PATH path ${BUILD_DIR} ${file})
  elseif(in_source EQUAL 0)
    file(RELATIVE_PATH path ${SOURCE_DIR} ${file})
  endif()
  if(path MATCHES "^include/lexo/")
    set(unit public)
  elseif(path MATCHES "^src/(dict/[^/]+)/")
    set(unit ${CMAKE_MATCH_1})
  elseif(path MATCHES "^src/([^/]+)/")
    set(unit ${CMAKE_MATCH_1})
  elseif(path MATCHES "^((tools|tests)/[^/]+)/")
    set(unit ${CMAKE_MATCH_1})
  elseif(path MATCHES "^(bench|fuzz)/")
    set(unit ${CMAKE_MATCH_1})
  elseif(NOT path STREQUAL "")
    set(unit other)
  endif()
  set(${var} "${unit}" PARENT_SCOPE)
  set(${var}_path "${path}" PARENT_SCOPE)
endfunction()

function(allowed from to to_path var)
  set(ok FALSE)
  if(to STREQUAL from OR to STREQUAL "public")
    set(ok TRUE)
  else()
    foreach(entry IN LISTS allow_${from})
      if(entry STREQUAL to OR entry STREQUAL to_path OR (entry MATCHES "/\\*$" AND to MATCHES "^dict/"
                                                        AND entry STREQUAL "dict/*"))
        set(ok TRUE)
        break()
      endif()
    endforeach()
  endif()
  set(${var} ${ok} PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t deps OUTPUT_VARIABLE deps RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The layer check could not read Ninja's record of the headers (${NINJA} -t deps).")
endif()
# The record of each object file, then its files one per line: keep those
# lines and the files of the tree (the system's headers are no concern).
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" tree "${SOURCE_DIR}")
string(REGEX MATCHALL "(^|\n)([^ \n][^\n]*|    ${tree}/[^\n]*)" lines "${deps}")

set(errors "")
set(from "")
set(source "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES ": #deps [0-9]+, deps mtime [0-9]+ \\(([A-Z]+)\\)$")
    # A new object file: its first file is the source compiled. A record
    # of an object no longer built (STALE) is no concern.
    set(valid ${CMAKE_MATCH_1})
    set(source "")
    set(from "")
    continue()
  endif()
  if(NOT valid STREQUAL "VALID")
    continue()
  endif()
  if(source STREQUAL "")
    set(source ${line})
    if(NOT EXISTS ${source} OR NOT source MATCHES "\\.(c|cc|cpp)$")
      set(valid NO)  # a file since removed, or a record without its source
      continue()
    endif()
    file(REAL_PATH ${source} real)
    unit_of(${real} from)
    if(from STREQUAL "" OR from STREQUAL "other")
      set(valid NO)
    endif()
    continue()
  endif()
  if(NOT DEFINED real_${line})
    file(REAL_PATH ${line} real_${line})
  endif()
  unit_of(${real_${line}} to)
  if(to STREQUAL "")
    continue()
  endif()
  allowed(${from} ${to} "${to_path}" ok)
  if(NOT ok)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    if(NOT DEFINED allow_${from})
      string(APPEND errors "  ${shown} (${from}) reads ${to_path} (${to}); ${from} has no allowance written here\n")
    else()
      string(APPEND errors "  ${shown} (${from}) reads ${to_path} (${to})\n")
    endif()
  endif()
endforeach()
if(errors)
  message(FATAL_ERROR "Files read against the layer rule (cmake/CheckLayers.cmake says what each folder may use):\n"
                      "${errors}")
endif()
file(WRITE ${STAMP} "")
