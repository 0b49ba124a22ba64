#pragma once
// Computer numbers and the computer count (the shared rule), and where a
// computer's findings file lies.
#include <string>
#include <string_view>

#include "zorvan/census_numbers.h"

namespace zorvan::server {

// Program folder + "result" + number + ".zrx".
std::string findings_path(std::string_view program_folder, int computer);

}  // namespace zorvan::server
