#pragma once
// One run of the report over a program folder: the room read, the page and
// the table written under temporary names and put in place only once both are
// complete. Messages go to standard error.
#include <string>

#include "zorvan/path.h"

namespace zorvan::report {

// Prints the message as the report's own and answers the exit status 1.
int refuse(const std::string& message);

// The report of the first `computer_count` computers; answers the exit status.
int make_report(const zorvan::Path& folder, int computer_count);

}  // namespace zorvan::report
