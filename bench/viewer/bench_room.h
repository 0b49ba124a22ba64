#pragma once
// A large room for the viewer's timings: a games list of 100,000 names and 255
// findings files of 2,000 lines each, written into a fresh temporary folder.
#include <string>
#include <vector>

namespace zorvan::bench {

struct RoomSize {
    int games = 100000;
    int computers = 255;
    int findings_lines = 2000;
};

struct Room {
    std::string folder;
    std::string searched_name;  // a name listed on most computers
    std::string filter_text;    // typed text that keeps part of the catalogue
};

// The room of that size in `folder`, without touching the folder.
Room room_at(std::string folder, const RoomSize& size);
// A fresh temporary folder filled with a room of that size.
Room make_room(const RoomSize& size);
void remove_room(const Room& room);

std::string games_list_path(const Room& room);
std::vector<std::string> findings_paths(const Room& room, int computers);

}  // namespace zorvan::bench
