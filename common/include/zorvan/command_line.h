#pragma once
// The program's argument text: what follows the program's name.
#include <string>

namespace zorvan {

// Linux: argv[1..] joined by single blanks, converted from UTF-8.
// Windows: the tail of the command line after the program's name (argc and
// argv are not used there).
std::string argument_text(int argc, char** argv);

}  // namespace zorvan
