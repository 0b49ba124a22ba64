#pragma once
// The findings file, rewritten whole. Names are gathered under a temporary
// name beside it ("result.zrx.part") and put in its place only by commit(), so
// neither a killed run, a full disk nor an operator copying during a run ever
// sees a half-written or shortened findings file.
#include <filesystem>
#include <string>
#include <string_view>

#include "zorvan/staged_file.h"

namespace zorvan::client {

class FindingsFile {
  public:
    FindingsFile() = default;
    ~FindingsFile();  // an uncommitted file is thrown away; the old findings stay
    FindingsFile(const FindingsFile&) = delete;
    FindingsFile& operator=(const FindingsFile&) = delete;

    // False when the findings file may not be replaced (a folder, a read-only
    // file) or the temporary file cannot be created.
    bool open(const std::filesystem::path& findings_path);
    // One name line; false once any part of the findings could not be stored,
    // after which nothing more is stored and commit() fails.
    bool add(std::string_view game_name);
    // Stores the rest, syncs and puts the new file in place. False, with the
    // temporary file removed and the old findings file kept, when any of that
    // or any earlier write failed.
    bool commit();

  private:
    bool store_pending();

    std::filesystem::path findings_path_;
    std::filesystem::path temp_path_;
    StagedFile file_;
    bool open_ = false;
    std::string pending_;  // whole lines not yet handed to the system
    bool failed_ = false;  // a write failed: these findings are incomplete
};

}  // namespace zorvan::client
