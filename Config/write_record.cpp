// Write record (Комманда2's Click): the typed record goes to the end of the
// games list and of the scan list, and into the records list.
#include <string>

#include "Config/form1.h"
#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"
#include "zorvan/text_rules.h"

namespace zorvan::config {

namespace {

bool holds_line_break(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

void Форма1::Комманда2_Click() {
    if (GName.text().empty()) return;
    if (!record_is_storable()) return;
    // A record never carries the same path twice; an empty second path means none.
    if (zorvan::text_equal(path1.text(), path2.text())) path2.set_text("");

    const zorvan::ScanEntry record{GName.text(), path1.text(), path2.text()};
    if (!save_record_or_warn(record)) return;
    list.add_item(record.game_name);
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

// Both lists hold the record, or neither does and a message names the list that failed.
bool Форма1::save_record_or_warn(const zorvan::ScanEntry& record) {
    const zorvan::AppendedList* failed = zorvan::append_record(games_list_, scan_list_, record);
    if (!failed) return true;
    show_critical(zorvan::cp1251("Не удалось записать в файл\r\n") +
                  zorvan::shown_path(failed->path()));
    return false;
}

}  // namespace zorvan::config
