// Search by name: the computers whose findings files list the game, their
// count out of N and their share in percent.
#include <new>

#include "forms/keys.h"
#include "sERVER/Form1.h"
#include "zorvan/census_numbers.h"
#include "zorvan/line_blocks.h"
#include "zorvan/line_search.h"
#include "zorvan/numbers.h"
#include "zorvan/record_files.h"

namespace zorvan::server {

namespace {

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
    long long hits = 0;
    res.set_enabled(true);
    Label2.set_text(name + "\r\n");
    res.clear();
    LineBlocks blocks;  // one read buffer for every file
    for (int i = 1; i <= count && i < static_cast<int>(presence_.size()); ++i) {
        if (!presence_[i]) continue;
        const zorvan::Path findings = computer_findings_path(program_folder_, i);
        long long found = 0;
        try {
            found = equal_lines_in_file(blocks, findings, name);
        } catch (const std::bad_alloc&) {
            return give_up_search(findings);
        }
        // One entry per matching line: a name listed twice lists the computer twice.
        for (long long hit = 0; hit < found; ++hit) res.add_item(signed_number_text(i));
        hits += found;
    }
    l1.set_text(plain_number_text(hits) + "/" + plain_number_text(count));
    l2.set_text(share_text(hits, count));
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
