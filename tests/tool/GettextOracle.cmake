# gettext's own tools as the oracle of lexo's PO files, on the pack SOURCE:
# - the template and the export hold the same entries, one per identifier;
# - a piece with %1 is flagged qt-format, so msgfmt --check-format refuses a
#   translation that drops the placeholder;
# - after an English text changes, msgmerge of the old translation against
#   the new template marks that entry fuzzy, and lexo po import leaves it out
#   and lists it, as it does an untranslated entry.
#   cmake -DLEXO=<lexo> -DSOURCE=<.rc> -DWORK=<dir> -DMSGFMT=<msgfmt> -DMSGMERGE=<msgmerge>
#         -P GettextOracle.cmake
file(MAKE_DIRECTORY ${WORK})
function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_FILE ${out} ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(run_rc "${rc}" PARENT_SCOPE)
  set(run_err "${err}" PARENT_SCOPE)
endfunction()

run(${WORK}/lexo.pot ${LEXO} po template)
run(${WORK}/pack.po ${LEXO} po export ${SOURCE})
file(READ ${WORK}/lexo.pot pot)
file(READ ${WORK}/pack.po po)
string(REGEX MATCHALL "\nmsgctxt \"[0-9]+\"" pot_entries "${pot}")
string(REGEX MATCHALL "\nmsgctxt \"[0-9]+\"" po_entries "${po}")
list(LENGTH pot_entries count)
list(REMOVE_DUPLICATES pot_entries)
list(LENGTH pot_entries distinct)
if(NOT count EQUAL distinct OR count LESS 500 OR NOT pot_entries STREQUAL po_entries)
  message(FATAL_ERROR "the template holds ${count} entries (${distinct} distinct), not those of the export")
endif()

# The placeholder of piece 531 dropped from its translation.
if(NOT po MATCHES "\n#, qt-format\nmsgctxt \"531\"\nmsgid \"[^\n]*%1[^\n]*\"\nmsgstr \"[^\n]*%1")
  message(FATAL_ERROR "piece 531 is not flagged qt-format with its placeholder kept")
endif()
string(REGEX REPLACE "(\nmsgctxt \"531\"\nmsgid \"[^\n]*\"\nmsgstr \"[^\n]*)%1" "\\1" dropped "${po}")
file(WRITE ${WORK}/dropped.po "${dropped}")
run(${WORK}/dropped.out ${MSGFMT} -c --check-format -o ${WORK}/dropped.mo ${WORK}/dropped.po)
if(run_rc EQUAL 0 OR NOT run_err MATCHES "format specification for argument 1")
  message(FATAL_ERROR "msgfmt --check-format accepts a translation of 531 without %1:\n${run_err}")
endif()

# A new English text for 20003, and an old translation lacking 20004.
string(REGEX REPLACE "(\nmsgctxt \"20003\"\nmsgid \"[^\n]*)\"" "\\1, as changed\"" new_pot "${pot}")
file(WRITE ${WORK}/new.pot "${new_pot}")
string(REGEX REPLACE "(\nmsgctxt \"20004\"\nmsgid \"[^\n]*\"\nmsgstr )\"[^\n]*\"" "\\1\"\"" old "${po}")
file(WRITE ${WORK}/old.po "${old}")
run(${WORK}/msgmerge.out ${MSGMERGE} --previous -q -o ${WORK}/merged.po ${WORK}/old.po ${WORK}/new.pot)
if(NOT run_rc EQUAL 0)
  message(FATAL_ERROR "msgmerge failed:\n${run_err}")
endif()
file(READ ${WORK}/merged.po merged)
if(NOT merged MATCHES "\n#, fuzzy\n(#\\| [^\n]*\n)+msgctxt \"20003\"\nmsgid \"[^\n]*, as changed\"")
  message(FATAL_ERROR "msgmerge did not mark 20003 fuzzy:\n${merged}")
endif()
run(${WORK}/merged.rc ${LEXO} po import ${WORK}/merged.po)
file(READ ${WORK}/merged.rc rc)
if(NOT run_rc EQUAL 0 OR NOT run_err MATCHES "merged.po:[0-9]+: id 20003 is fuzzy; left out\\.\n"
   OR NOT run_err MATCHES "merged.po:[0-9]+: id 20004 is untranslated; left out\\.\n"
   OR NOT run_err MATCHES "left out 1 fuzzy, 1 untranslated, 0 without an entry\\.\n"
   OR rc MATCHES "\n +2000[34] " OR NOT rc MATCHES "\n +20005 \"")
  message(FATAL_ERROR "lexo po import of the merged file (exit ${run_rc}):\n${run_err}\n${rc}")
endif()
