# Cross build for 32-bit Windows (x86) with MinGW-w64, with two settings that
# make it compute as the x64 build does:
# - floating point in SSE2's IEEE double: the x87 unit's wider intermediates
#   round some shares differently (23 of 40 would show 58 % instead of 57 %);
# - a 64-bit time_t, which the C library here gives only when asked, so that
#   file dates after 2038 are read and shown right.
set(ZORVAN_MINGW_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -D__MINGW_USE_VC2005_COMPAT")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -D__MINGW_USE_VC2005_COMPAT")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
