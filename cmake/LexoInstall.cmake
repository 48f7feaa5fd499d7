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
#
# The library looks for ResourceDLL.dll next to the host executable. On Linux
# the lexo program is therefore installed in libexec/lexo/ beside the default
# pack, and bin/lexo links to it (the link is resolved to find the folder).
# On Windows both sit in bin/, as a Windows host ships them.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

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
    install(FILES ${LEXO_DEFAULT_PACK} DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    set(lexo_dir ${CMAKE_INSTALL_LIBEXECDIR}/lexo)
    file(RELATIVE_PATH lexo_to_lib /${lexo_dir} /${CMAKE_INSTALL_LIBDIR})
    set_target_properties(lexo PROPERTIES INSTALL_RPATH "$ORIGIN/${lexo_to_lib}")
    install(TARGETS lexo RUNTIME DESTINATION ${lexo_dir})
    install(FILES ${LEXO_DEFAULT_PACK} DESTINATION ${lexo_dir})
    file(RELATIVE_PATH bin_to_lexo /${CMAKE_INSTALL_BINDIR} /${lexo_dir}/lexo)
    install(CODE "
      set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lexo\")
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
      message(STATUS \"Installing: \${link} -> ${bin_to_lexo}\")
      file(CREATE_LINK \"${bin_to_lexo}\" \"\${link}\" SYMBOLIC)")
  endif()
endif()
