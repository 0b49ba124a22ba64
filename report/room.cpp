#include "room.h"

#include <filesystem>
#include <vector>

#include "zorvan/file_date.h"
#include "zorvan/file_kind.h"
#include "zorvan/file_lookup.h"
#include "zorvan/line_blocks.h"
#include "zorvan/line_io.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::report {

namespace {

bool read_lines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    LineReader reader;
    if (!reader.open(path)) return false;
    for (std::string line; reader.next(line);) lines.push_back(line);
    return !reader.failed();
}

enum class Findings { Read, NoPlainFile, Unreadable };

// A FIFO or a device in the findings file's place delivers no findings: the
// computer has no data, on Windows as on Linux, where the lookup never finds one.
// `blocks`: one reader for every file, so its block is made once.
Findings read_findings(const std::filesystem::path& path, int computer, LineBlocks& blocks,
                       CensusCounter& counter) {
    const auto modified = modification_seconds(path);
    if (!modified || !blocks.open(path)) {
        return file_kind(path) == FileKind::NoPlainFile ? Findings::NoPlainFile
                                                        : Findings::Unreadable;
    }
    counter.add_computer(computer, *modified);
    for (std::string_view lines; blocks.next(lines);) counter.add_lines(computer, lines);
    return blocks.failed() ? Findings::Unreadable : Findings::Read;
}

RoomReading problem(RoomReading::Problem kind, std::filesystem::path path) {
    RoomReading reading;
    reading.problem = kind;
    reading.path = std::move(path);
    return reading;
}

}  // namespace

RoomReading read_room(const std::filesystem::path& folder, int computer_count,
                      std::int64_t made_at) {
    const std::filesystem::path games_path = games_list_path(folder);
    if (!file_lookup(games_path).found())
        return problem(RoomReading::Problem::NoGamesList, games_path);
    std::vector<std::string> games;
    if (!read_lines(games_path, games)) {
        const bool none = file_kind(games_path) == FileKind::NoPlainFile;
        return problem(none ? RoomReading::Problem::NoGamesList : RoomReading::Problem::Unreadable,
                       games_path);
    }

    CensusCounter counter(games, computer_count);
    LineBlocks blocks;
    for (int i = 1; i <= computer_count; ++i) {
        const std::filesystem::path path = computer_findings_path(folder, i);
        if (!file_lookup(path).found()) continue;
        if (read_findings(path, i, blocks, counter) == Findings::Unreadable)
            return problem(RoomReading::Problem::Unreadable, path);
    }
    RoomReading reading;
    reading.census = counter.finish(made_at);
    return reading;
}

}  // namespace zorvan::report
