# The functions of the C interface, read from their one source, lexo/c.h:
# every declaration "LEXO_C_API <result> <name>(<arguments>);", which may run
# over several lines. From it the build writes what lists them elsewhere: the
# export definition file of LexoC.dll, the test hosts' function list, and the
# prototypes the Python package's are compared with.
#
# lexo_c_functions(<header> <names> <prototypes>): the names, in order, in
#   <names>; in <prototypes> one "name|result|argument|..." per function, each
#   type as a kind: void, int, unsigned, size_t, double, text (a char
#   pointer), or "pointer to " a kind.
# lexo_c_write(<header> <file> <template>): <file> made from <template>
#   (configure_file, @-variables): LEXO_C_DEF_EXPORTS (one "  name" line
#   each), LEXO_C_FUNCTION_LIST (one " \\\n  X(name)" each) and
#   LEXO_C_PROTOTYPE_LINES (one prototype a line).

function(lexo_c_kind declaration out)
  string(REGEX REPLACE "(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)" "\\1 \\2" type "${declaration}")
  string(REGEX MATCHALL "\\*" stars "${type}")
  list(LENGTH stars level)
  string(REPLACE "*" " " type "${type}")
  string(REGEX REPLACE "[ \t\n]+" " " type "${type}")
  string(STRIP "${type}" type)
  if(type STREQUAL "unsigned int")
    set(type unsigned)
  endif()
  if(NOT type MATCHES "^(void|int|unsigned|size_t|double|char)$")
    message(FATAL_ERROR "lexo/c.h: \"${declaration}\": a type the C function list does not know (${type})")
  endif()
  if(type STREQUAL "char" AND level GREATER 0)
    set(type text)
    math(EXPR level "${level} - 1")
  endif()
  while(level GREATER 0)
    set(type "pointer to ${type}")
    math(EXPR level "${level} - 1")
  endwhile()
  set(${out} "${type}" PARENT_SCOPE)
endfunction()

function(lexo_c_functions header names_out prototypes_out)
  file(READ ${header} text)
  # Comments and preprocessor lines are no declarations.
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\n" text "${text}")
  string(REGEX MATCHALL "LEXO_C_API[^;]*" declarations "${text}")
  set(names)
  set(prototypes)
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "[ \t\n]+" " " declaration "${declaration}")
    if(NOT declaration MATCHES "^LEXO_C_API (.+[ *])([A-Za-z_][A-Za-z0-9_]*) ?\\((.*)\\) ?$")
      message(FATAL_ERROR "lexo/c.h: not a function declaration the C function list can read: ${declaration}")
    endif()
    set(name ${CMAKE_MATCH_2})
    set(arguments "${CMAKE_MATCH_3}")
    lexo_c_kind("${CMAKE_MATCH_1}" result)
    set(prototype "${name}|${result}")
    string(STRIP "${arguments}" arguments)
    if(NOT arguments STREQUAL "void")
      string(REPLACE "," ";" arguments "${arguments}")
      foreach(argument IN LISTS arguments)
        # The argument's name goes; its type stays.
        string(REGEX REPLACE "[A-Za-z_][A-Za-z0-9_]* *$" "" type "${argument}")
        lexo_c_kind("${type}" kind)
        string(APPEND prototype "|${kind}")
      endforeach()
    endif()
    list(APPEND names ${name})
    list(APPEND prototypes "${prototype}")
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "lexo/c.h declares no LEXO_C_API function")
  endif()
  set(${names_out} ${names} PARENT_SCOPE)
  set(${prototypes_out} ${prototypes} PARENT_SCOPE)
endfunction()

function(lexo_c_write header file template)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${template})
  lexo_c_functions(${header} names prototypes)
  set(LEXO_C_DEF_EXPORTS "")
  set(LEXO_C_FUNCTION_LIST "")
  set(LEXO_C_PROTOTYPE_LINES "")
  foreach(name IN LISTS names)
    string(APPEND LEXO_C_DEF_EXPORTS "  ${name}\n")
    string(APPEND LEXO_C_FUNCTION_LIST " \\\n  X(${name})")
  endforeach()
  foreach(prototype IN LISTS prototypes)
    string(APPEND LEXO_C_PROTOTYPE_LINES "${prototype}\n")
  endforeach()
  configure_file(${template} ${file} @ONLY)
endfunction()
