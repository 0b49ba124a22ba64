#include "census.h"

#include <algorithm>
#include <array>
#include <bit>

#include "parallel.h"
#include "zorvan/census_numbers.h"
#include "zorvan/line_blocks.h"

namespace zorvan::report {

namespace {

// Most computers first, ties in list order: the games dealt out by their
// count, which is at most 255, and read back from the highest.
void order_by_share(const std::vector<GameCount>& games, std::vector<std::size_t>& order) {
    std::array<std::size_t, ComputerSet::kEnd + 1> starts{};  // index: 256 less the count
    for (const GameCount& game : games) ++starts[ComputerSet::kEnd - game.count];
    for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    order.resize(games.size());
    for (std::size_t i = games.size(); i-- > 0;)
        order[--starts[ComputerSet::kEnd - games[i].count]] = i;
}

}  // namespace

CensusCounter::CensusCounter(std::span<const std::string_view> games_list, int computer_count)
    : computer_count_(computer_count),
      computers_(static_cast<std::size_t>(computer_count) + 1),
      game_names_(std::make_shared<NameIndex>(games_list.size())) {
    row_names_.resize(games_list.size());
    game_names_->add_each(games_list, row_names_.data());
    games_of_computer_.resize(computers_.size());
    strays_of_computer_.resize(computers_.size());
}

void CensusCounter::add_computer(int computer, std::int64_t modified) {
    computers_[computer].present = true;
    computers_[computer].modified = modified;
    games_of_computer_[computer].assign((game_names_->size() + 63) / 64, 0);
}

void CensusCounter::add_line(int computer, std::string_view name) {
    count_name(computer, name, game_names_->find(name));
}

void CensusCounter::add_lines(int computer, std::string_view lines, LookupSpace& space) {
    std::vector<std::string_view>& names = space.names;
    names.clear();
    split_lines(lines, names);
    if (space.games.size() < names.size()) space.games.resize(names.size());
    game_names_->find_each(names, space.games.data());
    for (std::size_t i = 0; i < names.size(); ++i) count_name(computer, names[i], space.games[i]);
}

void CensusCounter::count_name(int computer, std::string_view name, std::size_t game) {
    if (game != NameIndex::kNone) {
        mark_game(computer, game);
        return;
    }
    if (strays_of_computer_[computer].add(name).second) ++computers_[computer].games_listed;
}

void CensusCounter::mark_game(int computer, std::size_t game) {
    std::uint64_t& word = games_of_computer_[computer][game / 64];
    const std::uint64_t bit = std::uint64_t{1} << (game % 64);
    if (word & bit) return;
    word |= bit;
    ++computers_[computer].games_listed;
}

// Each count's shares, worked out once: a count is at most 255, and a room
// has many more games than that.
class CensusCounter::Shares {
  public:
    explicit Shares(const Census& census) {
        for (int count = 0; count < ComputerSet::kEnd; ++count) {
            of_room_[count] = share_percent(count, census.computer_count);
            of_reported_[count] = share_percent(count, census.reported);
        }
    }

    GameCount game_count(std::string_view name, const ComputerSet& computers) const {
        const int count = computers.count();
        return GameCount{name, computers, count, of_room_[count], of_reported_[count]};
    }

  private:
    std::array<std::int64_t, ComputerSet::kEnd> of_room_{}, of_reported_{};
};

// Names in order of first sight: by computer, then by line.
void CensusCounter::gather_strays(Census& census, const Shares& shares) const {
    const auto names = std::make_shared<NameIndex>();
    std::vector<ComputerSet> computers;
    for (std::size_t computer = 1; computer < strays_of_computer_.size(); ++computer) {
        const NameIndex& strays = strays_of_computer_[computer];
        for (std::size_t i = 0; i < strays.size(); ++i) {
            const auto [stray, added] = names->add(strays.name(i));
            if (added) computers.emplace_back();
            computers[stray].add(static_cast<int>(computer));
        }
    }
    for (std::size_t stray = 0; stray < names->size(); ++stray)
        census.strays.push_back(shares.game_count(names->name(stray), computers[stray]));
    census.name_texts.push_back(names);
}

void CensusCounter::make_room_for_census() {
    census_.games.resize(row_names_.size());
    census_.by_share.resize(row_names_.size());
    computers_of_games_.resize(game_names_->size());
}

// Turns the computers' rows of game bits into each game's set of computers,
// one set bit at a time; the games are shared out among threads in runs of
// whole words, so no two threads touch one game.
void CensusCounter::gather_computers_of_games() {
    std::vector<ComputerSet>& computers = computers_of_games_;
    const std::size_t words = (game_names_->size() + 63) / 64;
    const std::size_t workers = worker_count(words);
    run_in_parallel(workers, [&](std::size_t worker) {
        const std::size_t first = words * worker / workers, end = words * (worker + 1) / workers;
        for (std::size_t computer = 1; computer < games_of_computer_.size(); ++computer) {
            const std::vector<std::uint64_t>& games = games_of_computer_[computer];
            for (std::size_t word = first; word < end && word < games.size(); ++word) {
                for (std::uint64_t bits = games[word]; bits != 0; bits &= bits - 1)
                    computers[word * 64 + std::countr_zero(bits)].add(static_cast<int>(computer));
            }
        }
    });
}

Census CensusCounter::finish(std::int64_t made_at) {
    if (census_.games.size() != row_names_.size()) make_room_for_census();
    gather_computers_of_games();
    Census census = std::move(census_);
    census.made_at = made_at;
    census.computer_count = computer_count_;
    census.computers = computers_;
    mark_dates(census);
    const Shares shares(census);
    const std::vector<ComputerSet>& computers = computers_of_games_;
    const std::size_t rows = row_names_.size(), workers = worker_count(rows / 4096 + 1);
    run_in_parallel(workers, [&](std::size_t worker) {
        for (std::size_t row = rows * worker / workers; row < rows * (worker + 1) / workers;
             ++row) {
            const std::size_t game = row_names_[row];
            census.games[row] = shares.game_count(game_names_->name(game), computers[game]);
        }
    });
    census.name_texts.push_back(game_names_);
    order_by_share(census.games, census.by_share);
    gather_strays(census, shares);
    return census;
}

// Old data are more than a day older than the newest file whose date can be
// true; a file from a computer whose clock runs ahead is no such file.
void CensusCounter::mark_dates(Census& census) {
    std::int64_t newest = 0;
    bool any = false;
    for (ComputerState& computer : census.computers) {
        if (!computer.present) continue;
        ++census.reported;
        computer.clock_ahead = computer.modified - census.made_at > kClockAheadAfterSeconds;
        census.clock_ahead += computer.clock_ahead;
        if (computer.clock_ahead) continue;
        newest = any ? std::max(newest, computer.modified) : computer.modified;
        any = true;
    }
    for (ComputerState& computer : census.computers) {
        if (!computer.present || computer.clock_ahead) continue;
        computer.stale = newest - computer.modified > kStaleAfterSeconds;
        census.stale += computer.stale;
    }
}

}  // namespace zorvan::report
