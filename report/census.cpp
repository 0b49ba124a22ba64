#include "census.h"

#include <algorithm>

namespace zorvan::report {

namespace {

std::vector<std::size_t> order_by_share(const std::vector<GameCount>& games) {
    std::vector<std::size_t> order(games.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&games](std::size_t a, std::size_t b) {
        return games[a].count > games[b].count;
    });
    return order;
}

GameCount game_count(std::string name, const ComputerSet& computers) {
    return GameCount{std::move(name), computers, static_cast<int>(computers.count())};
}

}  // namespace

CensusCounter::CensusCounter(std::vector<std::string> games_list, int computer_count)
    : games_list_(std::move(games_list)),
      computer_count_(computer_count),
      computers_(static_cast<std::size_t>(computer_count) + 1) {
    game_slot_.reserve(games_list_.size());
    row_slot_.reserve(games_list_.size());
    for (const std::string& name : games_list_) {
        const auto [slot, added] = game_slot_.try_emplace(name, game_computers_.size());
        if (added) game_computers_.emplace_back();
        row_slot_.push_back(slot->second);
    }
}

void CensusCounter::add_computer(int computer, std::int64_t modified) {
    computers_[computer].present = true;
    computers_[computer].modified = modified;
}

void CensusCounter::add_line(int computer, std::string_view name) {
    if (const auto game = game_slot_.find(name); game != game_slot_.end()) {
        mark(game_computers_[game->second], computer);
        return;
    }
    auto stray = stray_slot_.find(name);
    if (stray == stray_slot_.end()) {
        stray_names_.emplace_back(name);
        stray = stray_slot_.emplace(stray_names_.back(), stray_computers_.size()).first;
        stray_computers_.emplace_back();
    }
    mark(stray_computers_[stray->second], computer);
}

void CensusCounter::mark(ComputerSet& computers, int computer) {
    if (computers[computer]) return;
    computers[computer] = true;
    ++computers_[computer].games_listed;
}

Census CensusCounter::finish() {
    Census census;
    census.computer_count = computer_count_;
    census.games.reserve(games_list_.size());
    // The names move out last: the map's keys point into them.
    game_slot_.clear();
    for (std::size_t row = 0; row < games_list_.size(); ++row)
        census.games.push_back(
            game_count(std::move(games_list_[row]), game_computers_[row_slot_[row]]));
    census.by_share = order_by_share(census.games);
    for (std::size_t i = 0; i < stray_names_.size(); ++i)
        census.strays.push_back(game_count(stray_names_[i], stray_computers_[i]));
    census.computers = computers_;
    mark_stale(census);
    return census;
}

void CensusCounter::mark_stale(Census& census) const {
    std::int64_t newest = 0;
    bool any = false;
    for (const ComputerState& computer : census.computers) {
        if (!computer.present) continue;
        newest = any ? std::max(newest, computer.modified) : computer.modified;
        any = true;
    }
    for (ComputerState& computer : census.computers) {
        if (!computer.present) continue;
        ++census.reported;
        computer.stale = newest - computer.modified > kStaleAfterSeconds;
        census.stale += computer.stale;
    }
}

}  // namespace zorvan::report
