#include "zorvan/command_line.h"

#include "zorvan/cp1251.h"

namespace zorvan {

std::string argument_text(int argc, char** argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) joined += ' ';
        joined += argv[i];
    }
    return cp1251(joined);
}

}  // namespace zorvan
