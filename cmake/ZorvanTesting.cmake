# GoogleTest for both targets: the system's package on Linux, Debian's sources
# (/usr/src/googletest) built with the cross compiler for Windows.
enable_testing()
if(WIN32 AND CMAKE_CROSSCOMPILING AND EXISTS /usr/src/googletest)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# zorvan_add_test(<name> SOURCES <files...> LIBS <targets...> [PROPERTIES <ctest properties...>])
# One test executable, its cases registered with CTest one by one.
function(zorvan_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZORVAN_TEST_DIR})
  target_compile_definitions(${name} PRIVATE
    ZORVAN_BIN_DIR="${ZORVAN_BIN_DIR}" ZORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The first Wine start of a run can take long; give discovery room for it.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 240 DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()
