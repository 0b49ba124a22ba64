// Catalogue filter: List1 shows the games-list lines that hold game's text,
// letter case ignored. The games list is read afresh on every change.
#include "Form1.h"
#include "zorvan/line_blocks.h"
#include "zorvan/line_search.h"

namespace zorvan::server {

// A games list that has gone or cannot be read leaves List1 empty, silently.
void Form1::game_Change() {
    const std::string typed = game.text();
    find2.set_enabled(!typed.empty());
    List1.clear();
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
