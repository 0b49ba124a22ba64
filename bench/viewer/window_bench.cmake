# The viewer in a real window: on Linux its start-up to the mapped window and
# a filter keystroke until the list is redrawn; on Windows (under Wine) the
# keystroke and the native list box's fill (bench/viewer/window_run).
if(WIN32)
  add_executable(viewer_win32_bench win32/window_bench.cpp bench_room.cpp)
  target_include_directories(viewer_win32_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/forms/win32)
  target_link_libraries(viewer_win32_bench PRIVATE zorvan_server_logic zorvan_forms_backend
    zorvan_forms_testing)
  set_target_properties(viewer_win32_bench PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
else()
  find_package(X11 REQUIRED)
  add_executable(viewer_window_bench posix/window_bench.cpp posix/mapped_window.cpp
    posix/x_keys.cpp bench_room.cpp)
  target_include_directories(viewer_window_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/forms/fltk)
  target_link_libraries(viewer_window_bench PRIVATE zorvan_server_logic zorvan_forms_backend
    zorvan_forms_testing ${X11_LIBRARIES} ${X11_XTest_LIB})
  target_compile_definitions(viewer_window_bench PRIVATE
    ZORVAN_VIEWER_PROGRAM="$<TARGET_FILE:Zorvan-Server>")
  add_dependencies(viewer_window_bench Zorvan-Server)
  set_target_properties(viewer_window_bench PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
