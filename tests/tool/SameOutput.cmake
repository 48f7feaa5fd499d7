# Runs PROGRAM (through EMULATOR, if any) with ARGS_A and with ARGS_B (lists
# separated by @@) and checks that both succeed with the same standard output.
string(REPLACE "@@" ";" ARGS_A "${ARGS_A}")
string(REPLACE "@@" ";" ARGS_B "${ARGS_B}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS_A} OUTPUT_VARIABLE a ERROR_VARIABLE err_a RESULT_VARIABLE rc_a)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS_B} OUTPUT_VARIABLE b ERROR_VARIABLE err_b RESULT_VARIABLE rc_b)
if(NOT rc_a EQUAL 0 OR NOT rc_b EQUAL 0)
  message(FATAL_ERROR "lexo ${ARGS_A}: exit ${rc_a}\n${err_a}\nlexo ${ARGS_B}: exit ${rc_b}\n${err_b}")
endif()
if(NOT a STREQUAL b)
  message(FATAL_ERROR "lexo ${ARGS_A} and lexo ${ARGS_B} differ:\n--- ${ARGS_A}\n${a}\n--- ${ARGS_B}\n${b}")
endif()
