// Browse (Комманда1's Click): the first path from the Open-file dialog, and the
// second path derived from it by replacing one character.
#include "Config/browse.h"

#include <string>

#include "Config/form1.h"
#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"
#include "zorvan/numbers.h"
#include "zorvan/program_folder.h"

namespace zorvan::config {

void Форма1::Комманда1_Click() {
    path1.set_text("");
    path2.set_text("");
    CD.show_open();
    // Such a path would name another file; the boxes stay as a cancel leaves them.
    if (CD.chose_unstorable) {
        show_critical(zorvan::cp1251("Поле «Путь №1» содержит символ, который нельзя сохранить"));
    }
    path1.set_text(CD.file_name);
    path2.set_text(derived_second_path());
    // The next browse starts in the folder that holds the chosen file.
    const std::size_t last_separator = CD.file_name.rfind(zorvan::kPathSeparator);
    CD.initial_folder = last_separator == std::string::npos
                            ? zorvan::Path()
                            : native_path(CD.file_name.substr(0, last_separator + 1));
}

// simbol's text goes into the path only when it holds what the operator typed:
// a character code page 1251 cannot store arrived there as '?'.
std::string Форма1::derived_second_path() {
    std::string derived = second_path(path1.text(), number.text(), simbol.text());
    if (derived == path1.text() || !simbol.holds_unstorable()) return derived;
    show_critical(zorvan::cp1251("Поле «на» содержит символ, который нельзя сохранить"));
    return path1.text();
}

void OpenFileDialog::show_open() {
    const forms::FileFilter programs{zorvan::cp1251("Файлы программ"), "*.exe;*.bat;*.cmd"};
    forms::FileChoice choice = dialog.choose(programs, initial_folder);
    file_name = std::move(choice.path);
    chose_unstorable = choice.unstorable;
}

// The head keeps the characters before position V, the tail those after it;
// both counts are rounded after the subtraction, so a V that is not whole still
// gives a defined result, and one outside 1 to the path's length gives none.
std::string second_path(std::string_view path1, std::string_view number_text,
                        std::string_view simbol_text) {
    if (path1.empty()) return {};
    if (number_text.empty() || simbol_text.empty()) return std::string(path1);
    const double position = zorvan::leading_number_value(number_text);
    const auto length = static_cast<std::int64_t>(path1.size());
    const auto head = zorvan::whole_number_in(position - 1, 0, length);
    const auto tail = zorvan::whole_number_in(static_cast<double>(length) - position, 0, length);
    if (!head || !tail) return std::string(path1);
    std::string derived(path1.substr(0, static_cast<std::size_t>(*head)));
    derived += simbol_text;
    derived += path1.substr(static_cast<std::size_t>(length - *tail));
    return derived;
}

}  // namespace zorvan::config
