#pragma once
// Reading a room's files into its census: the games list and the findings
// files result1.zrx ... resultN.zrx of one folder.
#include <optional>

#include "census.h"
#include "zorvan/path.h"

namespace zorvan::report {

struct RoomReading {
    enum class Problem { None, NoGamesList, Unreadable };
    Problem problem = Problem::None;
    zorvan::Path path;  // the file that could not be read
    std::optional<Census> census;
};

// A findings file is there when the file lookup finds it, as in the viewer (a
// lookup that fails counts as missing); one that is there but cannot be read
// to its end is a problem, not a computer without data.
RoomReading read_room(const zorvan::Path& folder, int computer_count);

}  // namespace zorvan::report
