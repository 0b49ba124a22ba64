# Cross build for Windows with MinGW-w64, x64 unless the including toolchain
# file names another processor (cmake/mingw-w64-i686.cmake). The -posix
# compilers carry std::thread, which GoogleTest needs; -static makes every .exe
# self-contained.
if(NOT ZORVAN_MINGW_PROCESSOR)
  set(ZORVAN_MINGW_PROCESSOR x86_64)
endif()
set(triplet ${ZORVAN_MINGW_PROCESSOR}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ZORVAN_MINGW_PROCESSOR})
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Tests and test discovery run the .exe files under Wine, in the prefix of
# their processor (script/wine-env.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../script/wine-run)
if(ZORVAN_MINGW_PROCESSOR STREQUAL i686)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../script/wine-run --x86)
endif()
