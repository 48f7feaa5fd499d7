# What `cmake --install` puts where, for a host project to consume Lexo:
#   include/lexo/            the public headers: Lexo.h and its value types, c.h
#   lib/libLexo.so.1         the library, soname libLexo.so.1, and the link
#                            libLexo.so (bin/Lexo.dll on Windows)
#   lib/libLexoC.so.1        the C interface, and libLexoC.so (bin/LexoC.dll)
#   lib/cmake/Lexo/          find_package(Lexo) -> Lexo::Lexo, Lexo::LexoC
#   lib/pkgconfig/           pkg-config lexo, lexoc
#   lib/python3/dist-packages/lexo/  the Python package (LEXO_INSTALL_PYTHONDIR)
#   share/lexo/lang/<lang>/  every language pack, ResourceDLL.dll
#   bin/lexo                 the lexo program
#   .debug/<file>.debug      beside each of the binaries above, their debug
#                            information: component debug only
#                            (cmake --install <build> --component debug)
#
# The library looks for ResourceDLL.dll next to the host executable. On Linux
# the lexo program is therefore installed in libexec/lexo/ beside the default
# pack, and bin/lexo links to it (the link is resolved to find the folder).
# On Windows both sit in bin/, as a Windows host ships them.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The installed binaries carry no debug information: as Debian ships them, it
# lies in a file of its own. The build writes <binary>.debug beside each
# binary (objcopy --only-keep-debug); the install strips its copy and links it
# to that file (--add-gnu-debuglink, which records the file's name and CRC);
# the component debug, installed only on request, puts the .debug files in a
# .debug folder beside the binaries, where debuggers look for them.
function(lexo_install_debug_link target dir)
  if(NOT CMAKE_OBJCOPY)
    return()
  endif()
  set(debug_dir ${PROJECT_BINARY_DIR}/debug/${target})
  set(debug_file ${debug_dir}/$<TARGET_FILE_NAME:${target}>.debug)
  add_custom_command(OUTPUT ${debug_dir}.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${debug_dir}
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
    COMMAND ${CMAKE_COMMAND} -E touch ${debug_dir}.stamp
    DEPENDS ${target} $<TARGET_FILE:${target}>
    VERBATIM)
  add_custom_target(lexo_debug_${target} ALL DEPENDS ${debug_dir}.stamp)
  install(CODE "
    set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}/$<TARGET_FILE_NAME:${target}>\")
    message(STATUS \"Stripping: \${installed}\")
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --strip-unneeded --remove-section=.gnu_debuglink
                            \"--add-gnu-debuglink=${debug_file}\" \"\${installed}\"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR \"objcopy failed on \${installed}\")
    endif()")
  install(DIRECTORY ${debug_dir}/ DESTINATION ${dir}/.debug COMPONENT debug EXCLUDE_FROM_ALL)
endfunction()

set(LEXO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Lexo)
set(LEXO_INSTALL_LANGDIR ${CMAKE_INSTALL_DATADIR}/lexo/lang)

foreach(target IN ITEMS Lexo LexoC)
  target_include_directories(${target} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/lexo ${PROJECT_BINARY_DIR}/include/lexo
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT devel)
install(TARGETS Lexo LexoC EXPORT LexoTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(WIN32)
  set(lexo_library_dir ${CMAKE_INSTALL_BINDIR})
else()
  set(lexo_library_dir ${CMAKE_INSTALL_LIBDIR})
endif()
lexo_install_debug_link(Lexo ${lexo_library_dir})
lexo_install_debug_link(LexoC ${lexo_library_dir})
install(EXPORT LexoTargets NAMESPACE Lexo:: DESTINATION ${LEXO_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/LexoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/LexoConfig.cmake INSTALL_DESTINATION ${LEXO_INSTALL_CMAKEDIR}
  PATH_VARS LEXO_INSTALL_LANGDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LexoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LexoConfig.cmake ${PROJECT_BINARY_DIR}/LexoConfigVersion.cmake
  DESTINATION ${LEXO_INSTALL_CMAKEDIR})

# The .pc file names its prefix relative to itself, so an install under any
# --prefix or DESTDIR stays usable.
file(RELATIVE_PATH LEXO_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" LEXO_PC_TO_PREFIX "${LEXO_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/lexo.pc.in ${PROJECT_BINARY_DIR}/lexo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/lexo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
configure_file(${PROJECT_SOURCE_DIR}/cmake/lexoc.pc.in ${PROJECT_BINARY_DIR}/lexoc.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/lexoc.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The Python package, with where the library and the packs are, relative to
# the package, so that the prefix can move.
set(LEXO_INSTALL_PYTHONDIR lib/python3/dist-packages CACHE STRING
  "Where cmake --install puts the Python package lexo, relative to the prefix")
if(WIN32)
  set(lexo_c_installed ${CMAKE_INSTALL_BINDIR}/LexoC.dll)
else()
  set(lexo_c_installed ${CMAKE_INSTALL_LIBDIR}/libLexoC.so.${PROJECT_VERSION_MAJOR})
endif()
file(RELATIVE_PATH lexo_python_to_library /${LEXO_INSTALL_PYTHONDIR}/lexo /${lexo_c_installed})
file(RELATIVE_PATH lexo_python_to_packs /${LEXO_INSTALL_PYTHONDIR}/lexo /${LEXO_INSTALL_LANGDIR})
file(WRITE ${PROJECT_BINARY_DIR}/python/_install_paths.py
  "# Written by the build: where cmake --install put LexoC and the language packs,\n"
  "# relative to this package.\n"
  "LIBRARY = \"${lexo_python_to_library}\"\n"
  "PACK_ROOT = \"${lexo_python_to_packs}\"\n")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/python/lexo DESTINATION ${LEXO_INSTALL_PYTHONDIR}
  PATTERN __pycache__ EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/python/_install_paths.py DESTINATION ${LEXO_INSTALL_PYTHONDIR}/lexo)

foreach(language IN LISTS LEXO_LANGUAGES)
  install(FILES ${PROJECT_BINARY_DIR}/lang/${language}/ResourceDLL.dll
    DESTINATION ${LEXO_INSTALL_LANGDIR}/${language})
endforeach()

if(TARGET lexo)
  if(WIN32)
    install(TARGETS lexo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    lexo_install_debug_link(lexo ${CMAKE_INSTALL_BINDIR})
    install(FILES ${LEXO_DEFAULT_PACK} DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    set(lexo_dir ${CMAKE_INSTALL_LIBEXECDIR}/lexo)
    file(RELATIVE_PATH lexo_to_lib /${lexo_dir} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(lexo PROPERTIES INSTALL_RPATH "$ORIGIN/${lexo_to_lib}")
    install(TARGETS lexo RUNTIME DESTINATION ${lexo_dir})
    lexo_install_debug_link(lexo ${lexo_dir})
    install(FILES ${LEXO_DEFAULT_PACK} DESTINATION ${lexo_dir})
    file(RELATIVE_PATH bin_to_lexo /${CMAKE_INSTALL_BINDIR} /${lexo_dir}/lexo)
    install(CODE "
      set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lexo\")
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
      message(STATUS \"Installing: \${link} -> ${bin_to_lexo}\")
      file(CREATE_LINK \"${bin_to_lexo}\" \"\${link}\" SYMBOLIC)")
  endif()
endif()
