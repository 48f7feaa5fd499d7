# The case table of the Linux text rules (src/text/CaseTable.h), generated
# at build time from utf8proc's data by tools/casegen and compiled into the
# library, which then needs no Unicode library at run time: utf8proc is needed
# to build only. Windows keeps the system's rules, so nothing is generated for
# a Windows build.
#
# lexo_add_case_table(<target>) adds the generated source to <target>.

function(lexo_add_case_table target)
  if(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "The case table generator runs on the build machine: cross builds other than Windows "
                        "are not supported")
  endif()
  if(NOT TARGET lexo_casegen)
    add_executable(lexo_casegen ${PROJECT_SOURCE_DIR}/tools/casegen/CaseGen.cpp)
    target_include_directories(lexo_casegen PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lexo_casegen PRIVATE PkgConfig::UTF8PROC)
    # A build tool, kept apart from what a host would run (bin/).
    set_target_properties(lexo_casegen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/casegen)
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/text/generated/CaseTable.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/text/generated
    COMMAND lexo_casegen ${out}
    DEPENDS lexo_casegen
    COMMENT "Generating the case table from utf8proc"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
