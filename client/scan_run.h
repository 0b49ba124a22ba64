#pragma once
// One run of the installation scanner, from the time gate to the findings file.
#include <string>

#include "forms/services.h"
#include "zorvan/path.h"

namespace zorvan::client {

// What a run is given from outside: where it lives, its command line, the clock.
struct RunSetting {
    zorvan::Path program_folder;  // as program_folder() gives it: a root keeps its separator
    std::string argument_text;    // "start" runs at any hour
    int hour = -1;                // the local hour, 0 to 23
};

// The process exit status of a run.
enum ExitStatus : int {
    kNormalEnd = 0,  // scanned, or stopped by the time gate
    kFailed = 1,     // no scan list, or a failure ended the run early
};

// The whole run: time gate, beep, scan list check (with its message box), then
// every scan entry tested and the names found written to the findings file.
ExitStatus scan_run(forms::MessageBox& message_box, forms::Beep& beep, const RunSetting& setting);

}  // namespace zorvan::client
