// Search by name: the computers whose findings files list the game, their
// count out of N and their share in percent.
#include <algorithm>
#include <new>
#include <vector>

#include "forms/keys.h"
#include "sERVER/Form1.h"
#include "zorvan/census_numbers.h"
#include "zorvan/line_blocks.h"
#include "zorvan/line_search.h"
#include "zorvan/numbers.h"
#include "zorvan/record_files.h"

namespace zorvan::server {

namespace {

// Rooms of fewer computers are searched on one thread: waking the side thread
// would cost more than the half of their files it reads.
constexpr int kHalvesFrom = 32;
constexpr long long kNoMemory = -1;  // a count that could not be taken

std::string share_text(long long hits, int computer_count) {
    return plain_number_text(share_percent(hits, computer_count)) + "%";
}

// The lines of the file at `path` equal to `name`; a file that cannot be
// opened now (gone, or no plain file any more) has none.
long long equal_lines_in_file(LineBlocks& blocks, const zorvan::Path& path, std::string_view name) {
    long long hits = 0;
    std::string_view lines;
    if (blocks.open(path)) {
        while (blocks.next(lines)) hits += count_equal_lines(lines, name);
    }
    blocks.close();
    return hits;
}

// The lines equal to `name` in the findings files of the computers
// [first, last] that were there at start-up, each into hits[computer]; at the
// first file with a line too long to hold in memory, kNoMemory and no more.
void count_in_files(const zorvan::Path& folder, const std::vector<bool>& presence, int first,
                    int last, std::string_view name, std::vector<long long>& hits) {
    LineBlocks blocks;  // one read buffer for every file
    for (int i = first; i <= last; ++i) {
        if (!presence[i]) continue;
        try {
            hits[i] = equal_lines_in_file(blocks, computer_findings_path(folder, i), name);
        } catch (const std::bad_alloc&) {
            hits[i] = kNoMemory;
            return;
        }
    }
}

}  // namespace

void Form1::find2_Click() {
    search_by_name();
}

// Enter searches even while find2 is disabled, that is for an empty name.
void Form1::game_KeyPress(int key_code) {
    if (key_code == forms::kEnter) search_by_name();
}

// Setting game's text runs the filter at once (when the text changes), so
// List1 is rebuilt for the chosen name before the search.
void Form1::List1_Click() {
    const std::string chosen = List1.selected_item();
    game.set_text(chosen);
    search_by_name();
}

// Only computers flagged at start-up are read; one whose file cannot be opened
// now simply has no hits.
void Form1::search_by_name() {
    const std::string name = game.text();
    const int count = computer_count();
    const int last = std::min(count, static_cast<int>(presence_.size()) - 1);
    long long hits = 0;
    res.set_enabled(true);
    Label2.set_text(name + "\r\n");
    res.clear();
    count_hits(name, last);
    for (int i = 1; i <= last; ++i) {
        if (hits_of_[i] == kNoMemory)
            return give_up_search(computer_findings_path(program_folder_, i));
        // One entry per matching line: a name listed twice lists the computer twice.
        for (long long hit = 0; hit < hits_of_[i]; ++hit) res.add_item(signed_number_text(i));
        hits += hits_of_[i];
    }
    l1.set_text(plain_number_text(hits) + "/" + plain_number_text(count));
    l2.set_text(share_text(hits, count));
}

// The hits of computers 1 to `last` into hits_of_: in a large room the side
// thread counts those of the second half meanwhile.
void Form1::count_hits(const std::string& name, int last) {
    hits_of_.assign(static_cast<std::size_t>(std::max(last, 0)) + 1, 0);
    const int middle = last / 2;
    const auto second_half = [this, &name, middle, last] {
        count_in_files(program_folder_, presence_, middle + 1, last, name, hits_of_);
    };
    if (last < kHalvesFrom || !side_thread_.start(second_half)) {
        return count_in_files(program_folder_, presence_, 1, last, name, hits_of_);
    }
    const SideThread::Waited waited{side_thread_};
    count_in_files(program_folder_, presence_, 1, middle, name, hits_of_);
    side_thread_.wait();
}

// A findings file with a line too long to hold in memory: no count is better
// than a wrong one.
void Form1::give_up_search(const zorvan::Path& findings) {
    res.clear();
    l1.set_text("");
    l2.set_text("");
    report_unreadable(findings);
}

}  // namespace zorvan::server
