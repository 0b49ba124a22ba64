#pragma once
// One run of the report over a program folder: the room read, the page and
// the table written under temporary names and put in place only once both are
// complete. Messages go to standard error.
#include <string_view>

#include "zorvan/path.h"

namespace zorvan::report {

// The name the report's messages begin with.
constexpr std::string_view kProgram = "Zorvan-Report";

// The report of the first `computer_count` computers; answers the exit status.
int make_report(const zorvan::Path& folder, int computer_count);

}  // namespace zorvan::report
