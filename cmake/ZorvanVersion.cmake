# ZORVAN_VERSION: the release's version text. The project version, or, in a git
# checkout, what `git describe` says: a tag vX.Y.Z gives "X.Y.Z" (with the count
# of commits since and the commit when past it); no tag gives the project
# version followed by the commit. "-dirty" marks uncommitted changes.
set(ZORVAN_VERSION ${PROJECT_VERSION})
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  execute_process(
    COMMAND ${GIT_EXECUTABLE} describe --tags --always --dirty --match "v[0-9]*"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE zorvan_described OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE zorvan_describe_status ERROR_QUIET)
  if(zorvan_describe_status EQUAL 0 AND zorvan_described MATCHES "^v([0-9].*)")
    set(ZORVAN_VERSION ${CMAKE_MATCH_1})
  elseif(zorvan_describe_status EQUAL 0 AND zorvan_described)
    set(ZORVAN_VERSION ${PROJECT_VERSION}-g${zorvan_described})
  endif()
endif()
message(STATUS "Zorvan version ${ZORVAN_VERSION}")
