#pragma once
// The room's census: for every game of the games list the computers whose
// findings list it, for every computer what it delivered, and the findings
// names the games list does not know. Names are the files' own bytes (code
// page 1251) and are matched exactly, as the search by name matches them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "computer_set.h"
#include "name_index.h"

namespace zorvan::report {

struct GameCount {
    std::string_view name;  // held by the census's name_texts
    ComputerSet computers;  // each computer once, however many lines name it
    int count = 0;          // computers in `computers`
    // In percent, as share_percent() gives them: of the room, and of the
    // computers that delivered findings.
    std::int64_t share_of_room = 0;
    std::int64_t share_of_reported = 0;
};

struct ComputerState {
    bool present = false;       // its findings file is there
    std::int64_t modified = 0;  // last modification, seconds since 1970 (UTC)
    int games_listed = 0;       // distinct names in its findings file
    bool stale = false;         // more than a day older than the newest findings file
    bool clock_ahead = false;   // dated more than an hour after the report was made
};

struct Census {
    std::int64_t made_at = 0;  // the report's own clock, seconds since 1970
    int computer_count = 0;
    int reported = 0;  // computers whose findings file is there
    int stale = 0;
    int clock_ahead = 0;
    std::vector<GameCount> games;  // in games-list order
    // Indexes into games: most computers first, ties in list order.
    std::vector<std::size_t> by_share;
    std::vector<ComputerState> computers;  // index 1 to computer_count; index 0 unused
    std::vector<GameCount> strays;         // names no game of the list has, in order of first sight
    // The texts the games' and the strays' names are seen in, kept with them
    // (and shared by copies of the census) rather than copied name by name.
    std::vector<std::shared_ptr<const NameIndex>> name_texts;

    int missing() const { return computer_count - reported; }
};

inline constexpr std::int64_t kStaleAfterSeconds = 24 * 60 * 60;
// A file dated further ahead than this was written by a computer whose clock
// is wrong; its date says nothing about how fresh the other files are.
inline constexpr std::int64_t kClockAheadAfterSeconds = 60 * 60;

// Gathers the census one findings line at a time, so a room is never held in
// memory whole. Different computers may be added from different threads at
// once; each computer's calls come from one thread, and finish(), once, after all.
class CensusCounter {
  public:
    // `games_list`: its lines, read only while the counter is made.
    CensusCounter(std::span<const std::string_view> games_list, int computer_count);
    CensusCounter(const CensusCounter&) = delete;
    CensusCounter& operator=(const CensusCounter&) = delete;

    // Computer `computer` (1 to the count) delivered a findings file.
    void add_computer(int computer, std::int64_t modified);
    // One line of that computer's findings file.
    void add_line(int computer, std::string_view name);
    // The room a worker's look-ups reuse from one run of lines to the next, so
    // that counting allocates and first touches no fresh memory per run.
    struct LookupSpace {
        std::vector<std::string_view> names;
        std::vector<std::size_t> games;
    };
    // A run of whole lines of it (see zorvan/line_blocks.h), looked up all
    // together.
    void add_lines(int computer, std::string_view lines, LookupSpace& space);
    // Makes the census's room for every game, first touching the memory
    // that finish() fills. It reads only what the constructor made, so it
    // may run on a thread of its own while the findings are added; finish()
    // makes the room itself when it was not made.
    void make_room_for_census();
    // `made_at`: the report's own clock, seconds since 1970.
    Census finish(std::int64_t made_at);

  private:
    // `game`: the name's number in the games list, or NameIndex::kNone.
    void count_name(int computer, std::string_view name, std::size_t game);
    // Counts a name the computer lists for the first time.
    void mark_game(int computer, std::size_t game);
    void gather_computers_of_games();
    class Shares;  // each count's shares of the room and of the computers that reported
    void gather_strays(Census& census, const Shares& shares) const;
    static void mark_dates(Census& census);

    int computer_count_;
    std::vector<ComputerState> computers_;
    // A games-list name once however often it stands there.
    std::shared_ptr<NameIndex> game_names_;
    // Per computer one bit per game name: the row of the computer being read
    // stays in the processor's cache however long the games list is.
    std::vector<std::vector<std::uint64_t>> games_of_computer_;
    std::vector<std::size_t> row_names_;  // each games-list line's name number
    // Per computer the names the games list lacks, each once; gathered into
    // the census's strays in the order of the computers.
    std::vector<NameIndex> strays_of_computer_;
    // The census being made, and each game name's computers on the way to it.
    Census census_;
    std::vector<ComputerSet> computers_of_games_;
};

}  // namespace zorvan::report
