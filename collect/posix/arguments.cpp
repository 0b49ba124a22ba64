#include "arguments.h"

namespace zorvan::collect {

std::vector<NativeText> native_arguments(int argc, char** argv) {
    return std::vector<NativeText>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace zorvan::collect
