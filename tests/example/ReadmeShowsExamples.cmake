# The README shows the host examples that the tests build and run: each one
# must appear there exactly as it is in this folder, so the two cannot drift.
#   cmake -DREADME=README.md -DEXAMPLE_DIR=tests/example -P ReadmeShowsExamples.cmake
file(READ ${README} readme)
foreach(name IN ITEMS ReadmeExample.cpp ReadmeExample.c readme_example.py)
  file(READ ${EXAMPLE_DIR}/${name} code)
  # A file's opening comment addresses the reader of the tests, not of the README.
  string(REGEX REPLACE "^// [^\n]*\n" "" code "${code}")
  string(FIND "${readme}" "${code}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not show ${name} as it is in ${EXAMPLE_DIR}.")
  endif()
endforeach()
