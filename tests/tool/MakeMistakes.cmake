# Writes OUTPUT, the English pack's source INPUT with the mistakes a new
# translator makes, for lexo check and lexo diff to find:
#   10003  saved as Latin-1 ("GPS señal"): not UTF-8
#   20008  Greek and an emoji: outside Windows-1252
#   10005  a short name over 12 characters
#   531    its placeholder dropped
#   199    missing (a piece that many codes share)
#   22011  empty
#   10004  defined a second time
#   10038, 50000  identifiers the library does not read
file(READ ${INPUT} source)
string(ASCII 241 latin1_n_tilde)
function(replace id text)
  string(REGEX REPLACE "\n[ \t]*${id} \"[^\n]*\"" "\n    ${id} \"${text}\"" result "${source}")
  if(result STREQUAL source)
    message(FATAL_ERROR "no line of identifier ${id} in ${INPUT}")
  endif()
  set(source "${result}" PARENT_SCOPE)
endfunction()
replace(10003 "GPS se${latin1_n_tilde}al")
replace(20008 "Βάθος 😀")
replace(10005 "Course over grnd")
replace(531 "haz. cat.")
replace(22011 "")
string(REGEX REPLACE "\n[ \t]*199 \"[^\n]*\"" "" source "${source}")
string(APPEND source "\nSTRINGTABLE\nBEGIN\n    10004 \"Again\"\n    10038 \"Typo\"\n    50000 \"Stray\"\nEND\n")
file(WRITE ${OUTPUT} "${source}")
