# Compiles a string-table script into a resource-only Windows DLL, the form of
# a Lexo language pack, with the mingw-w64 binutils (as a Windows resource
# compiler and linker would produce it).
#
#   lexo_add_resource_module(<target> <rc-file> <output-dll>)

if(MSVC)
  # The same pack with the Windows SDK's resource compiler and the MSVC
  # linker: a DLL with no entry point holding only the string table.
  enable_language(RC)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(LEXO_PACK_MACHINE X64)
  else()
    set(LEXO_PACK_MACHINE X86)
  endif()
  function(lexo_add_resource_module target rc_file output)
    get_filename_component(rc_abs ${rc_file} ABSOLUTE)
    get_filename_component(out_dir ${output} DIRECTORY)
    set(res ${CMAKE_CURRENT_BINARY_DIR}/${target}.res)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CMAKE_RC_COMPILER} /nologo /c65001 /fo ${res} ${rc_abs}
      COMMAND ${CMAKE_LINKER} /nologo /DLL /NOENTRY /MACHINE:${LEXO_PACK_MACHINE} /OUT:${output} ${res}
      DEPENDS ${rc_abs}
      COMMENT "Building resource module ${output}"
      VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
  endfunction()
  return()
endif()

find_program(LEXO_WINDRES x86_64-w64-mingw32-windres)
find_program(LEXO_PE_LD x86_64-w64-mingw32-ld)
find_program(LEXO_CPP cpp)
if(NOT LEXO_WINDRES OR NOT LEXO_PE_LD OR NOT LEXO_CPP)
  message(FATAL_ERROR
    "Language packs need the mingw-w64 binutils and a C preprocessor "
    "(Debian: apt-get install binutils-mingw-w64-x86-64 cpp).")
endif()

function(lexo_add_resource_module target rc_file output)
  get_filename_component(rc_abs ${rc_file} ABSOLUTE)
  get_filename_component(out_dir ${output} DIRECTORY)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${target}.res.o)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${LEXO_WINDRES} --preprocessor=${LEXO_CPP} --preprocessor-arg=-xc
            --preprocessor-arg=-DRC_INVOKED -c 65001 ${rc_abs} -O coff -o ${obj}
    COMMAND ${LEXO_PE_LD} --dll -e 0 -s -o ${output} ${obj}
    DEPENDS ${rc_abs}
    COMMENT "Building resource module ${output}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
