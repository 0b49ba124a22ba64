# The viewer in a real window on Linux: its start-up to the mapped window and
# a filter keystroke until the list is redrawn (bench/viewer/window_run).
if(NOT WIN32)
  find_package(X11 REQUIRED)
  add_executable(viewer_window_bench window_bench.cpp mapped_window.cpp x_keys.cpp
    bench_room.cpp)
  target_include_directories(viewer_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/forms/fltk)
  target_link_libraries(viewer_window_bench PRIVATE zorvan_server_logic zorvan_forms_backend
    ${X11_LIBRARIES} ${X11_XTest_LIB})
  target_compile_definitions(viewer_window_bench PRIVATE
    ZORVAN_VIEWER_PROGRAM="$<TARGET_FILE:Zorvan-Server>")
  add_dependencies(viewer_window_bench Zorvan-Server)
  set_target_properties(viewer_window_bench PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
