// Start-up: fills the window before it is first shown.
#include "sERVER/Form1.h"
#include "zorvan/census_numbers.h"
#include "zorvan/cp1251.h"
#include "zorvan/file_date.h"
#include "zorvan/file_lookup.h"
#include "zorvan/numbers.h"
#include "zorvan/record_files.h"

namespace zorvan::server {

void Form1::Form_Load() {
    if (!take_computer_count()) return;
    find2.set_enabled(false);
    res.set_enabled(false);
    file1 = games_list_path(program_folder_);
    const int count = computer_count();
    mark_present_computers(count);
    if (!fill_catalogue()) {
        // Everything inside frame2 goes with it, the exit button included.
        frame2.set_enabled(false);
        return;
    }
    for (int i = 1; i <= count; ++i) number.add_item(signed_number_text(i));
}

int Form1::computer_count() const {
    return computer_count_in(argument_text_).value_or(0);
}

// Counts beyond 0..255, or not whole, leave nothing sensible to show.
bool Form1::take_computer_count() {
    if (computer_count_in(argument_text_)) return true;
    show_critical(cp1251("Число компьютеров должно быть целым от 0 до 255"));
    form_.end_in_failure();
    return false;
}

// A lookup that fails counts as a missing findings file.
void Form1::mark_present_computers(int count) {
    presence.assign(static_cast<std::size_t>(count) + 1, false);
    for (int i = 1; i <= count; ++i) {
        presence[i] = file_lookup(computer_findings_path(program_folder_, i)).found();
        if (!presence[i]) err.add_item(plain_number_text(i));
    }
}

// The whole games list into List1, then the record count and date into lab1.
// False, after telling the user, when there is no games list to show.
bool Form1::fill_catalogue() {
    const Lookup games_list = file_lookup(file1);
    if (!games_list.found()) {
        show_critical(cp1251("Нет файла со списком игр"));
        return false;
    }
    // Every line is a record, so the record count is List1's entry count.
    const Listed listed = list_file(List1, file1);
    if (listed == Listed::NoMemory) form_.end_in_failure();  // no catalogue to work with
    if (listed != Listed::Whole) return false;
    show_record_count(static_cast<long long>(List1.items().size()), games_list.name);
    return true;
}

void Form1::show_record_count(long long record_count, const std::string& games_list_name) {
    const std::string date = modification_date_text(file1).value_or("");
    lab1.set_text(cp1251("Количество записей: ") + signed_number_text(record_count) + "\r\n" +
                  games_list_name + cp1251(" создан ") + date);
}

}  // namespace zorvan::server
