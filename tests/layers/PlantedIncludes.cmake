# Plants upward includes in a copy of the tree and checks that each one fails
# the build: in the usual forms (angle brackets, spaces after the #, an
# indented line), because the compiler finds no header above the layer; as a
# relative path, which the compiler does find, because the layer check reads
# what it read. Planted in the library, the C interface and the lexo program.
#   cmake -DSOURCE_DIR=<tree> -DWORK=<folder> -DCXX=<compiler> -P PlantedIncludes.cmake

cmake_minimum_required(VERSION 3.25)

set(tree ${WORK}/tree)
set(build ${WORK}/build)
# What a build of the library and the lexo program needs, copied by content
# so that the copy builds incrementally from one run to the next, and a file
# planted by an earlier run is rebuilt once restored.
set(items CMakeLists.txt cmake include lang python signalk-plugin src tools)
function(restore file)
  configure_file(${SOURCE_DIR}/${file} ${tree}/${file} COPYONLY)
endfunction()
set(wanted CMakeLists.txt)
foreach(item IN LISTS items)
  if(IS_DIRECTORY ${SOURCE_DIR}/${item})
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES false ${SOURCE_DIR}/${item}/*)
    list(APPEND wanted ${found})
  endif()
endforeach()
list(FILTER wanted EXCLUDE REGEX "(^|/)(__pycache__|node_modules)/")
foreach(file IN LISTS wanted)
  restore(${file})
endforeach()
if(EXISTS ${tree})
  file(GLOB_RECURSE present RELATIVE ${tree} LIST_DIRECTORIES false ${tree}/*)
  list(REMOVE_ITEM present ${wanted} src/frame/Planted.h)
  foreach(file IN LISTS present)
    file(REMOVE ${tree}/${file})
  endforeach()
endif()
# A header of the top layer that includes nothing, so that each plant below
# fails by the layer rule alone.
file(CONFIGURE OUTPUT ${tree}/src/frame/Planted.h CONTENT "#ifndef PLANTED_H_\n#define PLANTED_H_\nint Planted();\n#endif\n")

function(plant file line)
  file(READ ${SOURCE_DIR}/${file} text)
  file(WRITE ${tree}/${file} "${line}\n${text}")
endfunction()

function(build out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} -- -k 0 RESULT_VARIABLE rc OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  set(${out} "${output}" PARENT_SCOPE)
  set(${out}_rc ${rc} PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${build} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
                        -DLEXO_BUILD_TESTS=OFF -DLEXO_WARNINGS_AS_ERRORS=ON
                RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The copy does not configure:\n${output}")
endif()
build(clean)
if(NOT clean_rc EQUAL 0)
  message(FATAL_ERROR "The copy does not build before anything is planted:\n${clean}")
endif()

# The usual forms: each planted file fails to compile. One at a time, so
# that no failure keeps the next planted file from being compiled.
set(plants
  "src/text/TextSpace.cpp|#include <frame/Planted.h>|LexoText.dir/text/TextSpace.cpp"
  "src/pe/ResourceError.cpp|#  include \"frame/Planted.h\"|LexoPe.dir/pe/ResourceError.cpp"
  "src/core/Compose.cpp|  #include \"frame/Planted.h\"|LexoCore.dir/core/Compose.cpp"
  "src/c/LexoC.cpp|#include \"frame/Planted.h\"|LexoC.dir/LexoC.cpp"
  "tools/lexo/Output.cpp|#include \"frame/Planted.h\"|lexo_inspect.dir/Output.cpp")
foreach(entry IN LISTS plants)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 line)
  list(GET entry 2 object)
  plant(${file} "${line}")
  build(form)
  if(form_rc EQUAL 0 OR NOT form MATCHES "FAILED: [^\n]*${object}")
    message(FATAL_ERROR "\"${line}\" in ${file} did not fail the compile of ${object}:\n${form}")
  endif()
  restore(${file})
endforeach()

# Relative paths: they compile, and the layer check fails the build, naming
# each file with what it read.
plant(src/text/TextSpace.cpp "#include \"../frame/Planted.h\"")
plant(src/c/LexoC.cpp "#include \"../frame/Planted.h\"")
plant(tools/lexo/Output.cpp "#include \"../../src/frame/Planted.h\"")
build(relative)
if(relative_rc EQUAL 0)
  message(FATAL_ERROR "The build passed with relative upward includes planted:\n${relative}")
endif()
foreach(expected IN ITEMS "src/text/TextSpace.cpp \\(text\\) reads src/frame/Planted.h \\(frame\\)"
                          "src/c/LexoC.cpp \\(c\\) reads src/frame/Planted.h \\(frame\\)"
                          "tools/lexo/Output.cpp \\(tools/lexo\\) reads src/frame/Planted.h \\(frame\\)")
  if(NOT relative MATCHES "${expected}")
    message(FATAL_ERROR "The layer check did not report ${expected}:\n${relative}")
  endif()
endforeach()
