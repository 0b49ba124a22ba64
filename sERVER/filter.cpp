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

}  // namespace

// The second half of a long games list, searched on the side thread: the
// lines that hold the text, CR LF after each, kept until the first half's
// are listed.
struct SecondHalf {
    SecondHalf(const Path& games_list, const LinesContaining& text, std::string& found_text)
        : path(games_list), little(text), found(found_text) {}

    const Path& path;
    const LinesContaining& little;
    std::uint64_t from = 0;
    std::string& found;
    bool read = false, out_of_memory = false;

    static void search(void* half) { static_cast<SecondHalf*>(half)->search(); }
    void search() {
        try {
            LineBlocks part;
            if (!part.open(path, from)) return;
            std::vector<std::string_view> lines;
            for (std::string_view run; part.next(run);) {
                lines.clear();
                little.search(run, lines);
                for (const std::string_view line : lines) found.append(line).append("\r\n");
            }
            read = !part.failed();
        } catch (const std::bad_alloc&) {
            out_of_memory = true;
        }
    }
};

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
// does that at the floor of reading the file. A long list is searched in two
// halves at once, the second on the side thread, whose lines are listed
// after the first's.
void Form1::filter_catalogue(const std::string& typed) {
    LineBlocks games_list;
    if (!games_list.open(file1)) return;
    const LinesContaining little(typed);  // an empty text: every line
    second_half_found_.clear();
    SecondHalf second{file1, little, second_half_found_};
    const bool in_halves = !little.holds_every_line() && start_second_half(games_list, second);
    {
        const SideThread::Waited waited{side_thread_};
        for (std::string_view lines; games_list.next(lines);) poisk(little, lines);
    }
    if (second.out_of_memory) throw std::bad_alloc();  // as though met on this thread
    if (games_list.failed() || (in_halves && !second.read)) return List1.clear();
    if (in_halves) List1.add_lines(second.found);
}

// The side thread searches from the first line that begins past the middle
// of the file on, and `first_half` ends there. The thread starts some tens of
// microseconds late, and its lines are listed after both, so its half is a
// little shorter. False when the list is too short for it or no thread is
// there.
bool Form1::start_second_half(LineBlocks& first_half, SecondHalf& second) {
    if (!SideThread::kRuns) return false;
    const std::uint64_t length = first_half.length().value_or(0);
    if (length < kHalvesFrom) return false;
    const std::optional<std::uint64_t> middle = line_start_from(file1, length / 2 + length / 32);
    if (!middle) return false;
    second.from = *middle;
    if (!side_thread_.start(SecondHalf::search, &second)) return false;
    first_half.end_at(*middle);
    return true;
}

// Adds the catalogue lines of `big`, a run of whole lines, that hold the typed
// text `little`; each line once, however often it holds the text.
void Form1::poisk(const LinesContaining& little, std::string_view big) {
    add_lines(List1, little, big);
}

}  // namespace zorvan::server
