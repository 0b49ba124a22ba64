#pragma once
// Runs a program as a child process with no display, for the end-to-end tests.
#include <string>
#include <vector>

namespace zorvan::testing {

struct ChildResult {
    int exit_status = -1;  // -1 when it did not end by itself
    std::string error_output;
    bool timed_out = false;
};

// Runs argv[0] (looked up on PATH) with the test's environment minus DISPLAY
// and WAYLAND_DISPLAY, with `extra_environment` ("NAME=value") replacing or
// adding variables. A child that
// has not ended after `give_up_seconds` is killed, so no test can hang.
ChildResult run_child(const std::vector<std::string>& argv,
                      const std::vector<std::string>& extra_environment = {},
                      int give_up_seconds = 180);

}  // namespace zorvan::testing
