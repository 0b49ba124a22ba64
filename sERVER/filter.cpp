// Catalogue filter: List1 shows the games-list lines that hold game's text,
// letter case ignored. The games list is read afresh on every change.
#include <new>

#include "sERVER/Form1.h"
#include "zorvan/line_blocks.h"
#include "zorvan/line_search.h"

namespace zorvan::server {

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

void Form1::filter_catalogue(const std::string& typed) {
    LineBlocks games_list;
    if (!games_list.open(file1)) return;
    const LinesContaining little(typed);  // an empty text: every line
    for (std::string_view lines; games_list.next(lines);) poisk(little, lines);
    if (games_list.failed()) List1.clear();
}

// Adds the catalogue lines of `big`, a run of whole lines, that hold the typed
// text `little`; each line once, however often it holds the text.
void Form1::poisk(const LinesContaining& little, std::string_view big) {
    add_lines(List1, little, big);
}

}  // namespace zorvan::server
