// Write record (Комманда2's Click): the typed record goes to the end of the
// games list and of the scan list, and into the records list.
#include <cstdint>
#include <optional>
#include <string>

#include "form1.h"
#include "zorvan/cp1251.h"
#include "zorvan/line_io.h"

namespace zorvan::config {

namespace {

bool holds_line_break(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Closing first lets whatever the failed write left in the buffer out before
// the cut; the list is then opened for appending again.
void cut_back(zorvan::LineWriter& list, const std::string& path,
              std::optional<std::uint64_t> length) {
    list.close();
    if (length) zorvan::cut_file(path, *length);
    list.open(path, zorvan::LineWriter::Mode::Append);
}

}  // namespace

void Форма1::Комманда2_Click() {
    if (GName.text().empty()) return;
    if (!record_is_storable()) return;
    // A record never carries the same path twice; an empty second path means none.
    if (path1.text() == path2.text()) path2.set_text("");

    const std::string game = GName.text();
    if (!append_record(game, path1.text(), path2.text())) return;
    list.add_item(game);
    GName.set_text("");
    path1.set_text("");
    path2.set_text("");
}

// A line break would split the record's lines; a character code page 1251
// cannot hold would reach the files as '?'. Either refuses the record.
bool Форма1::record_is_storable() {
    struct Field {
        const forms::Control& box;
        const char* caption;
    };
    const Field fields[] = {{GName, "«Название»"}, {path1, "«Путь №1»"}, {path2, "«Путь №2»"}};
    for (const Field& field : fields) {
        const char* fault = holds_line_break(field.box.text()) ? " содержит перевод строки"
                            : field.box.holds_unstorable()
                                ? " содержит символ, который нельзя сохранить"
                                : nullptr;
        if (fault) {
            show_critical(zorvan::cp1251(std::string("Поле ") + field.caption + fault));
            return false;
        }
    }
    return true;
}

// Each list's lines reach the disk before the record counts as written. A
// record goes into both lists whole or not at all: after a failed write (a full
// disk) both are cut back to their length before it, so trying again leaves no
// half line and no shifted scan entry behind.
bool Форма1::append_record(const std::string& game, const std::string& first,
                           const std::string& second) {
    const auto games_list_length = zorvan::file_length(games_list_path_);
    const auto scan_list_length = zorvan::file_length(scan_list_path_);
    const std::string* failed = nullptr;
    if (!(games_list_.write(game) && games_list_.flush())) {
        failed = &games_list_path_;
    } else if (!(scan_list_.write(game) && scan_list_.write(first) && scan_list_.write(second) &&
                 scan_list_.flush())) {
        failed = &scan_list_path_;
    }
    if (!failed) return true;
    show_critical(zorvan::cp1251("Не удалось записать в файл\r\n") + *failed);
    cut_back(games_list_, games_list_path_, games_list_length);
    cut_back(scan_list_, scan_list_path_, scan_list_length);
    return false;
}

}  // namespace zorvan::config
