# cmake -DOBJDUMP=<tool> -DPROGRAM=<file> -DFORBIDDEN=<regex> -P linked_libraries.cmake
# Fails when the program names a shared library (ELF NEEDED) or a DLL it
# imports that matches FORBIDDEN: what the loader maps before main() runs.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "(NEEDED +|DLL Name: )[^\n]+" libraries "${headers}")
if(NOT libraries)
  message(FATAL_ERROR "no libraries listed for ${PROGRAM}: the headers were not understood")
endif()
message(STATUS "${PROGRAM}: ${libraries}")
foreach(library IN LISTS libraries)
  string(TOLOWER "${library}" library)
  if(library MATCHES "${FORBIDDEN}")
    message(FATAL_ERROR "${PROGRAM} loads ${library} at start")
  endif()
endforeach()
