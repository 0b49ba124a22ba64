#include "room.h"

#include <vector>

#include "zorvan/file_date.h"
#include "zorvan/file_lookup.h"
#include "zorvan/line_io.h"
#include "zorvan/path.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::report {

namespace {

bool read_lines(const zorvan::Path& path, std::vector<std::string>& lines) {
    LineReader reader;
    if (!reader.open(path)) return false;
    for (std::string line; reader.next(line);) lines.push_back(line);
    return !reader.failed();
}

// False when the file is there but its time or its lines cannot be read.
bool read_findings(const zorvan::Path& path, int computer, CensusCounter& counter) {
    const auto modified = modification_seconds(path);
    LineReader reader;
    if (!modified || !reader.open(path)) return false;
    counter.add_computer(computer, *modified);
    for (std::string line; reader.next(line);) counter.add_line(computer, line);
    return !reader.failed();
}

RoomReading problem(RoomReading::Problem kind, zorvan::Path path) {
    RoomReading reading;
    reading.problem = kind;
    reading.path = std::move(path);
    return reading;
}

}  // namespace

RoomReading read_room(const zorvan::Path& folder, int computer_count) {
    const zorvan::Path games_path = games_list_path(folder);
    if (!file_lookup(games_path).found())
        return problem(RoomReading::Problem::NoGamesList, games_path);
    std::vector<std::string> games;
    if (!read_lines(games_path, games))
        return problem(RoomReading::Problem::Unreadable, games_path);

    CensusCounter counter(games, computer_count);
    for (int i = 1; i <= computer_count; ++i) {
        const zorvan::Path path = computer_findings_path(folder, i);
        if (!file_lookup(path).found()) continue;
        if (!read_findings(path, i, counter))
            return problem(RoomReading::Problem::Unreadable, path);
    }
    RoomReading reading;
    reading.census = counter.finish();
    return reading;
}

}  // namespace zorvan::report
