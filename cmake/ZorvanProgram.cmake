# zorvan_program(<target> <output name> DESCRIPTION <text> [ICON <.ico>] [CONSOLE])
# A deliverable: built into <build>/bin and installed at the top of the release
# archive. On Windows it carries the common-controls manifest, its version
# information and, with ICON, its icon; it is a GUI-subsystem .exe (no console
# window) unless CONSOLE is given.
function(zorvan_program target output)
  cmake_parse_arguments(ARG "CONSOLE" "DESCRIPTION;ICON" "" ${ARGN})
  if(NOT ARG_DESCRIPTION)
    message(FATAL_ERROR "zorvan_program(${target}): DESCRIPTION is missing")
  endif()
  set(gui TRUE)
  if(ARG_CONSOLE)
    set(gui FALSE)
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output} RUNTIME_OUTPUT_DIRECTORY ${ZORVAN_BIN_DIR} WIN32_EXECUTABLE ${gui})
  if(WIN32)
    zorvan_program_resources(${target} ${output} "${ARG_DESCRIPTION}" "${ARG_ICON}")
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()

# The manifest of this build's processor, which every program's resources and
# the window tests' (forms/win32/resources.rc) take from here.
if(WIN32)
  set(ZORVAN_MANIFEST_DIR ${CMAKE_BINARY_DIR}/manifest)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
    set(ZORVAN_MANIFEST_PROCESSOR x86)
  else()
    set(ZORVAN_MANIFEST_PROCESSOR amd64)
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/forms/win32/app.manifest.in
    ${ZORVAN_MANIFEST_DIR}/app.manifest @ONLY)
endif()

# The program's resource script, made from cmake/program.rc.in: the manifest
# (forms/win32/resources.rc), the icon and the version information.
function(zorvan_program_resources target output description icon)
  set(ZORVAN_PROGRAM_NAME ${output})
  set(ZORVAN_PROGRAM_DESCRIPTION ${description})
  set(ZORVAN_PROGRAM_ICON "")
  set(depends ${ZORVAN_MANIFEST_DIR}/app.manifest)
  if(icon)
    cmake_path(ABSOLUTE_PATH icon NORMALIZE)
    if(NOT EXISTS ${icon})
      message(FATAL_ERROR "zorvan_program(${target}): no icon ${icon} (script/icons draws them)")
    endif()
    set(ZORVAN_PROGRAM_ICON "1 ICON \"${icon}\"")
    list(APPEND depends ${icon})
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${output}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${script} @ONLY)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${script})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/forms/win32
    ${ZORVAN_MANIFEST_DIR})
endfunction()

# zorvan_desktop_identity(<target> <program name> <.ico>)
# On Linux: the windows that <target> shows through the FLTK backend get the
# program's name as their class and its icon (forms/fltk/program_identity.h).
function(zorvan_desktop_identity target name icon)
  cmake_path(ABSOLUTE_PATH icon NORMALIZE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon})
  file(READ ${icon} hex HEX)
  string(REGEX REPLACE "(..)" "0x\\1," ZORVAN_ICON_BYTES "${hex}")
  set(ZORVAN_PROGRAM_NAME ${name})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}-identity.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_identity.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/forms/fltk)
  target_sources(${target} PRIVATE ${source})
endfunction()

# zorvan_window_program(<name> LOGIC <library> DESCRIPTION <text>)
# A program with windows, <name>: the folder's main.cpp over its window logic
# <library> and the window backend, a zorvan_program with the icon
# package/icons/<name>.ico, which on Linux its windows show too.
function(zorvan_window_program name)
  cmake_parse_arguments(ARG "" "LOGIC;DESCRIPTION" "" ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LOGIC} zorvan_forms_backend)
  set(icon ${PROJECT_SOURCE_DIR}/package/icons/${name}.ico)
  zorvan_program(${name} ${name} DESCRIPTION "${ARG_DESCRIPTION}" ICON ${icon})
  if(NOT WIN32)
    zorvan_desktop_identity(${name} ${name} ${icon})
  endif()
endfunction()
