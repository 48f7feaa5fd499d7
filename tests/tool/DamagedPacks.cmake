# lexo_add_damaged_packs(<target> <pack> <cut> <cut_headers>): from the
# module <pack>, a copy cut short inside its resources (<cut>, the blocks
# past the end lost) and one cut inside its headers (<cut_headers>).
function(lexo_add_damaged_packs target pack cut cut_headers)
  add_custom_command(OUTPUT ${cut} ${cut_headers}
    COMMAND sh -c "head -c 8000 \"$1\" > \"$2\" && head -c 300 \"$1\" > \"$3\"" sh ${pack} ${cut} ${cut_headers}
    DEPENDS ${pack}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${cut} ${cut_headers})
endfunction()

# lexo_add_textless_pack(<target> <pack> <folder>): <folder>/ResourceDLL.dll,
# the first 1024 bytes of the module <pack>: whole headers, no resources.
function(lexo_add_textless_pack target pack folder)
  add_custom_command(OUTPUT ${folder}/ResourceDLL.dll
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "head -c 1024 \"$1\" > \"$2\"" sh ${pack} ${folder}/ResourceDLL.dll
    DEPENDS ${pack}
    VERBATIM)
  add_custom_target(${target} DEPENDS ${folder}/ResourceDLL.dll)
endfunction()

# lexo_add_fault_tests(<prefix> <program> <folder> <packs>...): for each pack
# <folder>/<name>.dll, that "lexo check" reports the faults of
# tests/tool/faults/<name>.txt.
function(lexo_add_fault_tests prefix program folder)
  foreach(name IN LISTS ARGN)
    add_test(NAME ${prefix}.check_faults_${name}
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=${program} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
              -DPACK=${folder}/${name}.dll -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/tool/faults/${name}.txt
              -P ${PROJECT_SOURCE_DIR}/tests/tool/SameFaults.cmake)
  endforeach()
endfunction()
