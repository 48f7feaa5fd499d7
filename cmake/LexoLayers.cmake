# The layer rule, enforced in two ways:
# - each layer's target exports an include root that holds only its own
#   folder (src/CMakeLists.txt, lexo_layer), so an include that runs upward
#   finds no file and does not compile;
# - after the build, the layer check (CheckLayers.cmake) reads what the
#   compiler read, Ninja's record of every translation unit's headers, and
#   fails the build on any file read against the allowance written there.
#   That covers src/, tools/, bench/, fuzz/ and tests/, and includes the
#   compiler finds by a relative path.
#
# lexo_layer_headers(<target> <folder>): a translation unit per folder of the
#   layer (per dictionary in dict/) that includes each of its headers, so
#   that a header nothing compiles yet is read in its own layer too.
# lexo_layer_check(): the check, run after every target of the tree is
#   built (call it last).

function(lexo_layer_headers target folder)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  set(units)
  foreach(header IN LISTS headers)
    # Headers of the Windows API only compile for Windows.
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${header} windows REGEX "#[ \t]*include[ \t]*[<\"](windows.h|text/WinApi.h)")
    if(windows AND NOT WIN32)
      continue()
    endif()
    string(REGEX MATCH "^dict/[^/]+|^[^/]+" unit ${header})
    string(MAKE_C_IDENTIFIER ${unit} id)
    if(NOT id IN_LIST units)
      list(APPEND units ${id})
      set(unit_${id} ${unit})
      set(content_${id} "")
    endif()
    string(APPEND content_${id} "#include \"${header}\"\n")
  endforeach()
  set(sources)
  foreach(id IN LISTS units)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${unit_${id}}/LayerHeaders.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Every header of ${unit_${id}}, read in its own layer.\n${content_${id}}")
    list(APPEND sources ${source})
  endforeach()
  if(sources)
    add_library(${target}Headers OBJECT ${sources})
    target_link_libraries(${target}Headers PRIVATE ${target})
  endif()
endfunction()

# Every target of the directory tree below dir that compiles something.
function(lexo_compiled_targets dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    string(FIND "${source_dir}/" "${PROJECT_SOURCE_DIR}/" at)
    if(at EQUAL 0 AND type MATCHES "EXECUTABLE|LIBRARY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    lexo_compiled_targets(${subdir} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(lexo_layer_check)
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    message(WARNING "The layer check reads Ninja's record of the headers each file read: "
                    "with the ${CMAKE_GENERATOR} generator it does not run.")
    return()
  endif()
  lexo_compiled_targets(${PROJECT_SOURCE_DIR} targets)
  set(stamp ${PROJECT_BINARY_DIR}/layers/checked)
  set(outputs)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND outputs $<TARGET_OBJECTS:${target}>)
    else()
      list(APPEND outputs $<TARGET_FILE:${target}>)
    endif()
  endforeach()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DNINJA=${CMAKE_MAKE_PROGRAM} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${outputs} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking what each file read against the layer rule"
    VERBATIM)
  add_custom_target(lexo_layer_check ALL DEPENDS ${stamp})
  add_dependencies(lexo_layer_check ${targets})
endfunction()
