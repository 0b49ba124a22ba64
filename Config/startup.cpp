// Start-up (Форма1's Load) and Glist: the records list from the games list,
// and the two files the editor appends to for as long as it runs.
#include <new>

#include "Config/form1.h"
#include "zorvan/cp1251.h"
#include "zorvan/file_lookup.h"
#include "zorvan/file_messages.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::config {

void Форма1::Form_Load() {
    // A root folder would give data file paths with a doubled separator.
    if (zorvan::is_root_folder(program_folder_)) {
        show_critical(zorvan::cp1251("Расположение программы в корневом каталоге недопустимо"));
        form_.end_in_failure();
        return;
    }
    games_list_path_ = zorvan::games_list_path(program_folder_);
    scan_list_path_ = zorvan::scan_list_path(program_folder_);

    const zorvan::Lookup games_list = zorvan::file_lookup(games_list_path_);
    if (games_list.failed() || (games_list.found() && !Glist())) {
        show_critical(zorvan::unreadable_file_message(zorvan::shown_path(games_list_path_)));
        form_.end_in_failure();
        return;
    }
    CD.initial_folder = program_folder_;
    if (!open_for_appending(games_list_, games_list_path_) ||
        !open_for_appending(scan_list_, scan_list_path_)) {
        form_.end_in_failure();
    }
}

// False too for a line too long to hold in memory (hundreds of megabytes).
bool Форма1::Glist() {
    list.clear();
    try {
        zorvan::LineReader games_list;
        if (!games_list.open(games_list_path_)) return false;
        std::string line;
        while (games_list.next(line)) list.add_item(line);
        return !games_list.failed();
    } catch (const std::bad_alloc&) {
        list.clear();
        return false;
    }
}

bool Форма1::open_for_appending(zorvan::AppendedList& file, const zorvan::Path& path) {
    if (file.open(path)) return true;
    show_critical(zorvan::cp1251("Не удалось открыть файл для записи\r\n") +
                  zorvan::shown_path(path));
    return false;
}

}  // namespace zorvan::config
