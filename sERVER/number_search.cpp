// Search by computer number: the games found on one computer, and the two
// lists that lead into it (res) and out of it (text).
#include "forms/keys.h"
#include "sERVER/Form1.h"
#include "zorvan/census_numbers.h"
#include "zorvan/cp1251.h"
#include "zorvan/file_lookup.h"
#include "zorvan/record_files.h"

namespace zorvan::server {

void Form1::find_Click() {
    search_by_number();
}

void Form1::number_Click() {
    search_by_number();
}

void Form1::number_KeyPress(int key_code) {
    if (key_code == forms::kEnter) search_by_number();
}

// Shows the computer chosen among the hits of the search by name.
void Form1::res_Click() {
    const std::string chosen = res.selected_item();
    if (chosen.empty()) return;
    number.set_text(chosen);
    search_by_number();
}

// Selects the chosen game in the catalogue; that runs List1's Click and with it
// the search by name. Without an equal entry the selection stays as it is.
void Form1::text_Click() {
    const std::string chosen = text.selected_item();
    const auto& catalogue = List1.items();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i] == chosen) {
            List1.set_selected_index(static_cast<int>(i));
            return;
        }
    }
}

// The presence flags play no part: the file is looked up afresh. A number that
// is not a whole number from 0 to 255 names no file.
void Form1::search_by_number() {
    const auto computer = computer_number(number.text());
    const zorvan::Path path =
        computer ? computer_findings_path(program_folder_, *computer) : zorvan::Path();
    text.clear();
    if (!computer || !file_lookup(path).found()) {
        show_critical(cp1251("Нет файла с данными по этому компу"));
        number.set_text("");  // ready for the next number at once
        return;
    }
    list_file(text, path);
}

}  // namespace zorvan::server
