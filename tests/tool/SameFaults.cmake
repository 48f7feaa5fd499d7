# Runs "lexo check PACK" (through EMULATOR, if any) and compares the faults
# it reports with the file EXPECTED: every "unreadable resources" line of its
# output and its "not a readable resource module" message, with the pack's
# folder left out, in order. The same expectations hold on every system, as
# the same reader reads the pack.
#   cmake -DPROGRAM=<lexo> [-DEMULATOR=<wine>] -DPACK=<file> -DEXPECTED=<file> -P SameFaults.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} check ${PACK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r\n" "\n" out "${out}")
string(REPLACE "\r\n" "\n" err "${err}")
set(faults "")
string(REGEX MATCHALL "unreadable resources: [^\n]*" lines "${out}")
foreach(line IN LISTS lines)
  string(APPEND faults "${line}\n")
endforeach()
if(err MATCHES "lexo: [^\n]*[/\\\\]([^/\\\\\n]* is not a readable resource module[^\n]*)")
  string(APPEND faults "${CMAKE_MATCH_1}\n")
endif()
file(READ ${EXPECTED} expected)
if(NOT faults STREQUAL expected OR NOT rc EQUAL 1)
  message(FATAL_ERROR "lexo check ${PACK}: exit ${rc} (expected 1), faults:\n${faults}--- expected (${EXPECTED}):\n"
                      "${expected}--- standard error:\n${err}")
endif()
