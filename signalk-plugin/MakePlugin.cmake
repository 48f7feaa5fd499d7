# Fills PACKAGE with the plugin's sources and one export per language (lexo
# signalk --json with that language's pack), then packs it into DESTINATION.
file(COPY ${SOURCE}/index.js ${SOURCE}/README.md DESTINATION ${PACKAGE})
file(REMOVE_RECURSE ${PACKAGE}/lang)
file(MAKE_DIRECTORY ${PACKAGE}/lang)
foreach(language IN LISTS LANGUAGES)
  execute_process(
    COMMAND ${LEXO} --pack ${PACKS_DIR}/${language}/ResourceDLL.dll signalk --json
    OUTPUT_FILE ${PACKAGE}/lang/${language}.json
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lexo signalk --json failed for ${language}: ${status}")
  endif()
endforeach()
if(NPM)
  # npm keeps its cache in the build folder and asks the network nothing.
  set(ENV{npm_config_cache} ${DESTINATION}/npm-cache)
  set(ENV{npm_config_update_notifier} false)
  set(ENV{npm_config_offline} true)
  file(GLOB old ${DESTINATION}/signalk-lexo-*.tgz)
  if(old)
    file(REMOVE ${old})
  endif()
  execute_process(
    COMMAND ${NPM} pack --silent --pack-destination ${DESTINATION} ${PACKAGE}
    RESULT_VARIABLE status
    OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm pack failed: ${status}")
  endif()
endif()
