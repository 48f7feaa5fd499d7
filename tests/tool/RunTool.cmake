# Runs PROGRAM (through EMULATOR, if any) with ARGS (separated by @@) and
# checks its exit code against EXIT, its standard output against every regex
# of STDOUT and none of NOT_STDOUT, its standard error against every regex of
# STDERR (all lists separated by @@). With JSON set, also checks that the
# output is a JSON document of the dump's shape; with FAULTY_PACK, that the
# fixture's escaped text reads back.
foreach(list IN ITEMS ARGS STDOUT NOT_STDOUT STDERR)
  string(REPLACE "@@" ";" ${list} "${${list}}")
endforeach()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(shown "lexo ${ARGS}\n--- exit ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
if(NOT rc STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${rc}, expected ${EXIT}\n${shown}")
endif()
foreach(re IN LISTS STDOUT)
  if(NOT out MATCHES "${re}")
    message(FATAL_ERROR "standard output does not match ${re}\n${shown}")
  endif()
endforeach()
foreach(re IN LISTS NOT_STDOUT)
  if(out MATCHES "${re}")
    message(FATAL_ERROR "standard output matches ${re}\n${shown}")
  endif()
endforeach()
foreach(re IN LISTS STDERR)
  if(NOT err MATCHES "${re}")
    message(FATAL_ERROR "standard error does not match ${re}\n${shown}")
  endif()
endforeach()
string(ASCII 27 escape)
if(out MATCHES "${escape}")
  message(FATAL_ERROR "output holds terminal escape sequences\n${shown}")
endif()

if(JSON)
  # Every member of every element has its documented type.
  function(expect_members json path)  # then pairs: name type
    string(JSON count LENGTH "${json}" ${path})
    math(EXPR last "${count} - 1")
    set(pairs ${ARGN})
    foreach(i RANGE ${last})
      string(JSON element GET "${json}" ${path} ${i})
      set(rest ${pairs})
      while(rest)
        list(POP_FRONT rest name types)
        string(JSON type ERROR_VARIABLE missing TYPE "${element}" ${name})
        if(missing OR NOT type MATCHES "^(${types})$")
          message(FATAL_ERROR "${path}[${i}].${name} is ${type}${missing}, expected ${types}")
        endif()
      endwhile()
    endforeach()
  endfunction()
  string(JSON format GET "${out}" format)
  if(NOT format EQUAL 1)
    message(FATAL_ERROR "format is ${format}")
  endif()
  expect_members("${out}" dataKinds kind NUMBER internalName STRING group NUMBER shortName STRING
                 longName STRING secondaryNumber "NUMBER|NULL" unitGroup NUMBER baseUnit "STRING|NULL"
                 signalKPath "STRING|NULL" labels ARRAY)
  expect_members("${out}" units unit NUMBER internalName STRING shortName STRING longName STRING
                 baseUnit "STRING|NULL" groups ARRAY)
  expect_members("${out}" unitGroups group NUMBER name STRING members ARRAY)
  expect_members("${out}" northReferences reference NUMBER internalName STRING shortName STRING longName STRING)
  string(JSON labels GET "${out}" dataKinds 2 labels)  # the walk's third kind, 3, has none
  string(JSON kind3 GET "${out}" dataKinds 2 internalName)
  if(NOT kind3 STREQUAL "VitFond" OR NOT labels STREQUAL "[]")
    message(FATAL_ERROR "dataKinds[2] is ${kind3} with labels ${labels}")
  endif()
  if(FAULTY_PACK)
    # The fixture's text with a quote, a backslash, a tab and an accent
    # comes back unchanged.
    string(JSON value GET "${out}" dataKinds 0 longName)
    if(NOT value STREQUAL "Lat \"quoted\" \\ back\ttab é")
      message(FATAL_ERROR "dataKinds[0].longName is '${value}'")
    endif()
  endif()
  if(PYTHON)
    # A strict parser as well: valid UTF-8, no raw control characters.
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
                    COMMAND ${PYTHON} -c "import json,sys; json.loads(sys.stdin.buffer.read().decode('utf-8'))"
                    RESULTS_VARIABLE results)
    if(NOT results STREQUAL "0;0")
      message(FATAL_ERROR "a strict JSON parser rejects the output (${results})")
    endif()
  endif()
endif()
