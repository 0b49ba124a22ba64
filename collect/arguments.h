#pragma once
// The command line: Zorvan-Collect N SOURCE [--timeout SECONDS].
#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "source_pattern.h"

namespace zorvan::collect {

struct Request {
    int computer_count = 0;
    NativeText source_pattern;
    std::chrono::milliseconds timeout{20'000};
};

// The arguments after the program's name, each in the system's own form
// (Linux: argv's bytes; Windows: the command line split as Windows splits it).
std::vector<NativeText> native_arguments(int argc, char** argv);

// The request, or the message (UTF-8) saying what is wrong with the arguments.
std::variant<Request, std::string> read_request(const std::vector<NativeText>& arguments);

}  // namespace zorvan::collect
