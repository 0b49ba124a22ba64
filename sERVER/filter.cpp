// Catalogue filter: List1 shows the games-list lines that hold game's text,
// letter case ignored. The games list is read afresh on every change.
#include <new>

#include "sERVER/Form1.h"
#include "zorvan/line_blocks.h"
#include "zorvan/line_search.h"

namespace zorvan::server {

namespace {

// Games lists shorter than this are filtered on one thread: waking the side
// thread would cost more than its half saves.
constexpr std::uint64_t kHalvesFrom = 4 * 1024 * 1024;

// The lines of the file at `path` from `from` on that hold the text, each
// ended by CR LF, into `found`; false when they cannot be read.
bool find_from(const Path& path, std::uint64_t from, const LinesContaining& little,
               std::vector<std::string_view>& lines, std::string& found) {
    LineBlocks part;
    if (!part.open(path, from)) return false;
    for (std::string_view run; part.next(run);) {
        lines.clear();
        little.search(run, lines);
        for (const std::string_view line : lines) found.append(line).append("\r\n");
    }
    return !part.failed();
}

}  // namespace

// A games list that has gone or cannot be read leaves List1 empty, silently;
// one with a line too long to hold in memory is reported.
void Form1::game_Change() {
    const std::string typed = game.text();
    find2.set_enabled(!typed.empty());
    List1.clear();
    try {
        filter_catalogue(typed);
    } catch (const std::bad_alloc&) {
        List1.clear();
        report_unreadable(file1);
    }
}

// An empty text lists every line, each run copied as it stands: one thread
// does that at the floor of reading the file.
void Form1::filter_catalogue(const std::string& typed) {
    LineBlocks games_list;
    if (!games_list.open(file1)) return;
    const LinesContaining little(typed);  // an empty text: every line
    if (!little.holds_every_line() && filter_in_halves(games_list, little)) return;
    filter_lines(games_list, little);
}

// The side thread searches from the first line that begins past the middle
// of the file on; the first half's lines are listed meanwhile, then the
// second's. The thread wakes some tens of microseconds after it is started,
// and the second half's lines are listed after both, so its half is a
// little shorter. False when the list is too short for it or no thread is
// there.
bool Form1::filter_in_halves(LineBlocks& first_half, const LinesContaining& little) {
    const std::uint64_t length = first_half.length().value_or(0);
    if (length < kHalvesFrom) return false;
    const std::optional<std::uint64_t> middle = line_start_from(file1, length / 2 + length / 32);
    if (!middle) return false;
    second_half_found_.clear();
    bool second_read = false;
    const auto second_half = [this, &little, &second_read, from = *middle] {
        second_read = find_from(file1, from, little, second_half_lines_, second_half_found_);
    };
    if (!side_thread_.start(second_half)) return false;
    const SideThread::Waited waited{side_thread_};
    first_half.end_at(*middle);
    const bool first_read = filter_lines(first_half, little);
    side_thread_.wait();
    if (first_read && second_read) {
        List1.add_lines(second_half_found_);
    } else {
        List1.clear();
    }
    return true;
}

// The lines of the games list opened that hold the text into List1; false
// (List1 emptied) when they cannot be read.
bool Form1::filter_lines(LineBlocks& games_list, const LinesContaining& little) {
    for (std::string_view lines; games_list.next(lines);) poisk(little, lines);
    if (games_list.failed()) List1.clear();
    return !games_list.failed();
}

// Adds the catalogue lines of `big`, a run of whole lines, that hold the typed
// text `little`; each line once, however often it holds the text.
void Form1::poisk(const LinesContaining& little, std::string_view big) {
    add_lines(List1, little, big);
}

}  // namespace zorvan::server
