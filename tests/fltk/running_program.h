#pragma once
// A real program started in a room, for the tests that watch its window from
// outside, as the desktop does.
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {

// A program copied into the room (it reads its files from its own folder),
// started there with its standard error kept in a file.
class RunningProgram {
  public:
    RunningProgram(const zorvan::testing::TempFolder& room, const std::string& name,
                   const std::string& argument);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool running();
    // Its exit status once it ended by itself within `kPatience`; -1 if not.
    int exit_status();
    // The id of its mapped window, once there; empty when none came.
    std::string window();
    std::string errors() const;

  private:
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace zorvan::program_tests
