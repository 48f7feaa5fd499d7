# The round trip of one pack through a PO file, with gettext's msgfmt as the
# oracle: SOURCE (a pack's .rc) -> lexo po export -> msgfmt -c --check-format
# -> lexo po import -> resource compiler -> a module that reads exactly the
# texts of MODULE (the pack the build made from SOURCE), for every
# identifier; the imported source exports to the very same PO file, and so
# does MODULE.
#   cmake -DLEXO=<lexo> [-DEMULATOR=<wine>] [-DPATH_PREFIX=Z:] -DSOURCE=<.rc> -DMODULE=<.dll>
#         -DWORK=<dir> -DMSGFMT=<msgfmt> -DWINDRES=<windres> -DCPP=<cpp> -DLD=<ld> -P PoRoundTrip.cmake
set(ENV{SOURCE_DATE_EPOCH} 1700000000)
file(MAKE_DIRECTORY ${WORK})
# Runs lexo with the arguments; the output into the file out, the exit code
# checked against 0. Both outputs go to files: Wine's server, started by the
# first program, keeps that program's outputs open for seconds after it
# ends, which pipes would wait for.
function(lexo out)
  execute_process(COMMAND ${EMULATOR} ${LEXO} ${ARGN} OUTPUT_FILE ${out} ERROR_FILE ${out}.err RESULT_VARIABLE rc)
  file(READ ${out}.err err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lexo ${ARGN}: exit ${rc}\n${err}")
  endif()
  set(lexo_err "${err}" PARENT_SCOPE)
endfunction()

lexo(${WORK}/export.po po export ${PATH_PREFIX}${SOURCE})
execute_process(COMMAND ${MSGFMT} -c --check-format -o ${WORK}/export.mo ${WORK}/export.po
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "msgfmt -c --check-format rejects the export of ${SOURCE} (exit ${rc}):\n${err}")
endif()

lexo(${WORK}/ResourceDLL.rc po import ${PATH_PREFIX}${WORK}/export.po)
if(NOT lexo_err STREQUAL "")
  message(FATAL_ERROR "lexo po import left texts out of the export of a whole pack:\n${lexo_err}")
endif()
execute_process(
  COMMAND ${WINDRES} --preprocessor=${CPP} --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED -c 65001
          ${WORK}/ResourceDLL.rc -O coff -o ${WORK}/ResourceDLL.o
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${LD} --dll -e 0 -s -o ${WORK}/ResourceDLL.dll ${WORK}/ResourceDLL.o COMMAND_ERROR_IS_FATAL ANY)

lexo(${WORK}/original.txt strings ${PATH_PREFIX}${MODULE})
lexo(${WORK}/roundtrip.txt strings ${PATH_PREFIX}${WORK}/ResourceDLL.dll)
file(READ ${WORK}/original.txt original)
file(READ ${WORK}/roundtrip.txt roundtrip)
if(NOT original STREQUAL roundtrip)
  execute_process(COMMAND diff ${WORK}/original.txt ${WORK}/roundtrip.txt OUTPUT_VARIABLE shown)
  message(FATAL_ERROR "the pack made from the PO file reads otherwise than ${MODULE}:\n${shown}")
endif()

lexo(${WORK}/again.po po export ${PATH_PREFIX}${WORK}/ResourceDLL.rc)
file(READ ${WORK}/export.po first)
file(READ ${WORK}/again.po again)
if(NOT first STREQUAL again)
  execute_process(COMMAND diff ${WORK}/export.po ${WORK}/again.po OUTPUT_VARIABLE shown)
  message(FATAL_ERROR "the imported source exports otherwise:\n${shown}")
endif()
# The built module exports as its source does, language included (its
# comment aside, which only the source holds).
lexo(${WORK}/module.po po export ${PATH_PREFIX}${MODULE})
file(READ ${WORK}/module.po module)
string(REGEX REPLACE "^(#[^\n]*\n)+" "" uncommented "${first}")
if(NOT module STREQUAL uncommented)
  message(FATAL_ERROR "${MODULE} exports otherwise than ${SOURCE}:\n${module}")
endif()
string(REGEX MATCHALL "\nmsgctxt " entries "${first}")
list(LENGTH entries count)
message(STATUS "${SOURCE}: ${count} entries round trip")
