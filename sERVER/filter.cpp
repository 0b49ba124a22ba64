// Catalogue filter: List1 shows the games-list lines that hold game's text,
// letter case ignored. The games list is read afresh on every change.
#include "Form1.h"
#include "folded_search.h"
#include "zorvan/line_io.h"
#include "zorvan/text_rules.h"

namespace zorvan::server {

// A games list that has gone or cannot be read leaves List1 empty, silently.
void Form1::game_Change() {
    find2.set_enabled(!game.text().empty());
    List1.clear();
    const std::string little = lower_case(game.text());
    LineReader reader;
    std::string line;  // one buffer for every line
    if (!reader.open(file1)) return;
    while (reader.next(line)) {
        if (little.empty()) {
            List1.add_item(line);
        } else {
            poisk(little, line);
        }
    }
    if (reader.failed()) List1.clear();
}

// Adds the catalogue line `big` when `little` (already in lower case) occurs in it.
void Form1::poisk(std::string_view little, std::string_view big) {
    if (contains_folded(big, little)) List1.add_item(big);
}

}  // namespace zorvan::server
