#include "room.h"

#include <string>
#include <vector>

#include "parallel.h"
#include "zorvan/file_date.h"
#include "zorvan/file_kind.h"
#include "zorvan/file_lookup.h"
#include "zorvan/line_blocks.h"
#include "zorvan/path.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::report {

namespace {

// The games list whole, in one text: its lines are looked at in place.
bool read_whole(const zorvan::Path& path, std::string& text) {
    LineBlocks blocks;
    if (!blocks.open(path)) return false;
    for (std::string_view lines; blocks.next(lines);) text += lines;
    return !blocks.failed();
}

enum class Findings { Read, NoData, Unreadable };

// What one worker keeps from file to file.
struct Worker {
    LineBlocks blocks;
    CensusCounter::LookupSpace space;
};

// A FIFO or a device in the findings file's place delivers no findings: the
// computer has no data, on Windows as on Linux, where the lookup never finds
// one. `worker`: the reader and look-up space kept for all the files a worker
// reads.
Findings read_findings(const zorvan::Path& path, int computer, Worker& worker,
                       CensusCounter& counter) {
    LineBlocks& blocks = worker.blocks;
    const auto modified = modification_seconds(path);
    if (!modified || !blocks.open(path)) {
        return file_kind(path) == FileKind::NoPlainFile ? Findings::NoData : Findings::Unreadable;
    }
    counter.add_computer(computer, *modified);
    for (std::string_view lines; blocks.next(lines);)
        counter.add_lines(computer, lines, worker.space);
    return blocks.failed() ? Findings::Unreadable : Findings::Read;
}

// A computer's findings file when the file lookup finds it, as in the viewer
// (a lookup that fails counts as missing).
Findings read_computer(const zorvan::Path& folder, int computer, Worker& worker,
                       CensusCounter& counter) {
    const zorvan::Path path = computer_findings_path(folder, computer);
    if (!file_lookup(path).found()) return Findings::NoData;
    return read_findings(path, computer, worker, counter);
}

RoomReading problem(RoomReading::Problem kind, zorvan::Path path) {
    RoomReading reading;
    reading.problem = kind;
    reading.path = std::move(path);
    return reading;
}

}  // namespace

RoomReading read_room(const zorvan::Path& folder, int computer_count, std::int64_t made_at) {
    const zorvan::Path games_path = games_list_path(folder);
    if (!file_lookup(games_path).found())
        return problem(RoomReading::Problem::NoGamesList, games_path);
    std::string games_text;
    if (!read_whole(games_path, games_text)) {
        const bool none = file_kind(games_path) == FileKind::NoPlainFile;
        return problem(none ? RoomReading::Problem::NoGamesList : RoomReading::Problem::Unreadable,
                       games_path);
    }

    std::vector<std::string_view> games;
    split_lines(games_text, games);
    CensusCounter counter(games, computer_count);
    // Each worker reads every workers-th computer, so that all finish
    // together; one thread more makes the census's room meanwhile.
    const std::size_t workers = worker_count(static_cast<std::size_t>(computer_count));
    std::vector<Findings> outcomes(static_cast<std::size_t>(computer_count) + 1, Findings::Read);
    run_in_parallel(workers + 1, [&](std::size_t worker) {
        if (worker == workers) return counter.make_room_for_census();
        Worker kept;
        for (std::size_t i = worker + 1; i < outcomes.size(); i += workers)
            outcomes[i] = read_computer(folder, static_cast<int>(i), kept, counter);
    });
    for (int i = 1; i <= computer_count; ++i) {
        if (outcomes[i] == Findings::Unreadable)
            return problem(RoomReading::Problem::Unreadable, computer_findings_path(folder, i));
    }
    RoomReading reading;
    reading.census = counter.finish(made_at);
    return reading;
}

}  // namespace zorvan::report
