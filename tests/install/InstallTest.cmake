# Installs the build into a fresh prefix, then builds and runs a host against
# it twice: through find_package(Lexo) and through pkg-config. Also runs the
# installed lexo program.
# Then the C host of the README, with the English and the French pack, and
# the Python package with the README's Python example.
# The installed binaries carry no debug information and link to their debug
# files, which only the component debug installs (debug_link.py).
#   cmake -DBUILD_DIR= -DWORK_DIR= -DSOURCE_DIR= -DCXX= -DCXX_FLAGS= -DCC= -DGENERATOR= -DPYTHON=
#         -DOBJDUMP= -DOBJCOPY= -DBINARIES=<built>=<installed relative to the prefix>|...
#         [-DPRELOAD=] -P InstallTest.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(path include/lexo/Lexo.h include/lexo/Types.h include/lexo/c.h lib/pkgconfig/lexo.pc lib/pkgconfig/lexoc.pc
             lib/cmake/Lexo/LexoConfig.cmake share/lexo/lang/en/ResourceDLL.dll share/lexo/lang/fr/ResourceDLL.dll
             lib/libLexo.so lib/libLexo.so.1 lib/libLexoC.so lib/libLexoC.so.1
             lib/python3/dist-packages/lexo/__init__.py lib/python3/dist-packages/lexo/_install_paths.py)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "Not installed: ${path}")
  endif()
endforeach()

# Lean binaries; then the debug component, and the links checked against it.
string(REPLACE "|" ";" BINARIES "${BINARIES}")
foreach(pair IN LISTS BINARIES)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 built)
  list(GET pair 1 installed)
  get_filename_component(dir ${prefix}/${installed} DIRECTORY)
  get_filename_component(name ${installed} NAME)
  if(EXISTS ${dir}/.debug)
    message(FATAL_ERROR "Debug information installed without the debug component: ${dir}/.debug")
  endif()
  run(${PYTHON} ${SOURCE_DIR}/debug_link.py ${OBJDUMP} ${OBJCOPY} ${built} ${prefix}/${installed})
endforeach()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component debug)
foreach(pair IN LISTS BINARIES)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 built)
  list(GET pair 1 installed)
  get_filename_component(dir ${prefix}/${installed} DIRECTORY)
  get_filename_component(name ${installed} NAME)
  run(${PYTHON} ${SOURCE_DIR}/debug_link.py ${OBJDUMP} ${OBJCOPY} ${built} ${prefix}/${installed}
      ${dir}/.debug/${name}.debug)
endforeach()

# find_package(Lexo) and Lexo::Lexo.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/host -B ${WORK_DIR}/cmake-host -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-host)
run(${WORK_DIR}/cmake-host/host)
message(STATUS "find_package host: ${last_output}")

# pkg-config lexo.
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run(pkg-config --cflags lexo)
string(STRIP "${last_output}" cflags)
run(pkg-config --libs lexo)
string(STRIP "${last_output}" libs)
run(pkg-config --variable=langdir lexo)
string(STRIP "${last_output}" langdir)
file(MAKE_DIRECTORY ${WORK_DIR}/pc-host)
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS} ${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")
run(${CXX} -std=c++17 ${flags} ${SOURCE_DIR}/host/Host.cpp -o ${WORK_DIR}/pc-host/host
    ${libs} -Wl,-rpath,${prefix}/lib)
file(COPY ${langdir}/en/ResourceDLL.dll DESTINATION ${WORK_DIR}/pc-host)
run(${WORK_DIR}/pc-host/host)
message(STATUS "pkg-config host: ${last_output}")

# The installed program finds the default pack through its link.
run(${prefix}/bin/lexo data 3)
if(NOT last_output MATCHES "Speed over ground")
  message(FATAL_ERROR "Installed lexo printed no English names:\n${last_output}")
endif()

# The C host of the README, built with the snippet of the README, with each of
# two packs beside it.
foreach(language IN ITEMS en fr)
  set(dir ${WORK_DIR}/c-host-${language})
  file(MAKE_DIRECTORY ${dir}/src)
  file(COPY ${SOURCE_DIR}/chost/CMakeLists.txt DESTINATION ${dir}/src)
  configure_file(${SOURCE_DIR}/../example/ReadmeExample.c ${dir}/src/myhost.c COPYONLY)
  run(${CMAKE_COMMAND} -S ${dir}/src -B ${dir}/build -G ${GENERATOR} -DCMAKE_C_COMPILER=${CC}
      "-DCMAKE_C_FLAGS=${CXX_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix} -DLEXO_PACK_LANGUAGE=${language})
  run(${CMAKE_COMMAND} --build ${dir}/build)
  run(${dir}/build/myhost)
  message(STATUS "C host (${language}): ${last_output}")
endforeach()
if(NOT last_output MATCHES "^3 Vitesse fond")
  message(FATAL_ERROR "The C host with the French pack printed: ${last_output}")
endif()

# pkg-config lexoc.
run(pkg-config --cflags --libs lexoc)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS} ${flags}")
file(MAKE_DIRECTORY ${WORK_DIR}/pc-c-host)
run(${CC} -std=c99 ${SOURCE_DIR}/../example/ReadmeExample.c -o ${WORK_DIR}/pc-c-host/host ${flags}
    -Wl,-rpath,${prefix}/lib)
file(COPY ${langdir}/en/ResourceDLL.dll DESTINATION ${WORK_DIR}/pc-c-host)
run(${WORK_DIR}/pc-c-host/host)

# The Python package from the installed prefix: import lexo, the README's
# example (which loads the French pack), and the English pack by default.
set(ENV{PYTHONPATH} ${prefix}/lib/python3/dist-packages)
set(ENV{PYTHONDONTWRITEBYTECODE} 1)
unset(ENV{LEXO_PACK_DIR})
unset(ENV{LEXO_C_LIBRARY})
if(PRELOAD)
  set(ENV{LD_PRELOAD} ${PRELOAD})
  set(ENV{ASAN_OPTIONS} detect_leaks=0)
endif()
run(${PYTHON} ${SOURCE_DIR}/../example/readme_example.py)
if(NOT last_output MATCHES "^Vitesse fond 2\\.572")
  message(FATAL_ERROR "The README's Python example printed: ${last_output}")
endif()
run(${PYTHON} -c "import lexo\nprint(lexo.data.long_name(3), lexo.loaded_pack_dir())")
if(NOT last_output MATCHES "^Speed over ground .*/share/lexo/lang/en\n")
  message(FATAL_ERROR "import lexo from the prefix printed: ${last_output}")
endif()
