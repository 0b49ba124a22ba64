#pragma once
// The findings file, rewritten whole. Names are gathered under a temporary
// name beside it ("result.zrx.part") and put in its place only by commit(), so
// neither a killed run nor an operator copying during a run ever sees a
// half-written findings file.
#include <cstdint>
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
    bool open(std::string_view findings_path);
    // One name line. A line that cannot be stored is left out whole.
    void add(std::string_view game_name);
    // Stores the rest, syncs and puts the new file in place. False, with the
    // old findings file kept, when any of that failed.
    bool commit();

  private:
    void store_pending();
    void store_line_by_line();
    bool store(std::string_view bytes);

    std::string findings_path_;
    std::string temp_path_;
    StagedFile file_;
    bool open_ = false;
    std::string pending_;       // whole lines not yet handed to the system
    std::uint64_t stored_ = 0;  // length of the whole lines stored so far
    bool broken_ = false;       // a failed write could not be cut back
};

}  // namespace zorvan::client
