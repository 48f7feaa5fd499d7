# Installs the build into a fresh prefix, then builds and runs a host against
# it twice: through find_package(Lexo) and through pkg-config. Also runs the
# installed lexo program.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DSOURCE_DIR= -DCXX= -DCXX_FLAGS= -DGENERATOR= -P InstallTest.cmake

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

foreach(path include/lexo/Lexo.h include/lexo/Types.h lib/pkgconfig/lexo.pc
             lib/cmake/Lexo/LexoConfig.cmake share/lexo/lang/en/ResourceDLL.dll)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "Not installed: ${path}")
  endif()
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
