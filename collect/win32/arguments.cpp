#include <windows.h>
// (after windows.h, which it needs)
#include <shellapi.h>

#include "arguments.h"

namespace zorvan::collect {

// argc and argv hold the system's code page; the wide command line holds every character.
std::vector<NativeText> native_arguments(int, char**) {
    int count = 0;
    wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split) return {};
    std::vector<NativeText> arguments(split + (count > 0 ? 1 : 0), split + count);
    LocalFree(split);
    return arguments;
}

}  // namespace zorvan::collect
