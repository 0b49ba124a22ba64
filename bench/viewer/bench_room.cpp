#include "bench_room.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "zorvan/cp1251.h"

namespace zorvan::bench {

namespace fs = std::filesystem;

namespace {

const char* const kWords[] = {"Doom",  "Quake",  "Tetris", "Race",   "Chess",
                              "Star",  "Fleet",  "Tank",   "Empire", "Dungeon",
                              "Pilot", "Soccer", "Castle", "Танки",  "Ёлка"};
// Every name holds a Russian word, in code page 1251, as an operator's do.
const char* const kRussianWords[] = {"Танки",  "Ёлка",    "Герои", "Дорога",
                                     "Звёзды", "Шахматы", "Флот",  "Замок"};

template <std::size_t N>
const char* word(const char* const (&words)[N], int index) {
    return words[static_cast<std::size_t>(index) % N];
}

std::string game_name(int index) {
    const int words = sizeof kWords / sizeof kWords[0];
    return cp1251(word(kWords, index)) + " " + cp1251(word(kRussianWords, index / words)) + " " +
           std::to_string(index);
}

void write_games_list(const fs::path& folder, int games) {
    std::ofstream out(folder / "config-s.zrx", std::ios::binary);
    for (int i = 0; i < games; ++i) out << game_name(i) << "\r\n";
}

// Every computer lists the searched game once, except every fifth one.
void write_findings(const fs::path& folder, const RoomSize& size, const std::string& searched) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any_game(0, size.games - 1);
    for (int computer = 1; computer <= size.computers; ++computer) {
        std::ofstream out(folder / ("result" + std::to_string(computer) + ".zrx"),
                          std::ios::binary);
        for (int line = 0; line < size.findings_lines; ++line) {
            const bool searched_here = line == size.findings_lines / 2 && computer % 5 != 0;
            out << (searched_here ? searched : game_name(any_game(random))) << "\r\n";
        }
    }
}

}  // namespace

Room room_at(std::string folder, const RoomSize& size) {
    return {std::move(folder), game_name(size.games / 2), "ess"};
}

Room make_room(const RoomSize& size) {
    std::random_device random;
    const fs::path folder =
        fs::temp_directory_path() / ("zorvan-viewer-bench-" + std::to_string(random()));
    fs::create_directories(folder);
    const Room room = room_at(folder.string(), size);
    write_games_list(folder, size.games);
    write_findings(folder, size, room.searched_name);
    return room;
}

std::string games_list_path(const Room& room) {
    return (fs::path(room.folder) / "config-s.zrx").string();
}

std::vector<std::string> findings_paths(const Room& room, int computers) {
    std::vector<std::string> paths;
    for (int computer = 1; computer <= computers; ++computer) {
        paths.push_back(
            (fs::path(room.folder) / ("result" + std::to_string(computer) + ".zrx")).string());
    }
    return paths;
}

void remove_room(const Room& room) {
    std::error_code ignored;
    fs::remove_all(room.folder, ignored);
}

}  // namespace zorvan::bench
