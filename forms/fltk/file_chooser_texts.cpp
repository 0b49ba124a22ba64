#include "file_chooser_texts.h"

#include "fl_headers.h"

namespace forms::fltk {

void use_russian_chooser_texts() {
    Fl_File_Chooser::show_label = "Тип файлов:";
    Fl_File_Chooser::favorites_label = "Избранное";
    Fl_File_Chooser::add_favorites_label = "Добавить в избранное";
    Fl_File_Chooser::manage_favorites_label = "Упорядочить избранное";
    Fl_File_Chooser::filesystems_label = "Файловые системы";
    Fl_File_Chooser::new_directory_label = "Имя новой папки:";
    Fl_File_Chooser::new_directory_tooltip = "Создать папку";
    Fl_File_Chooser::preview_label = "Просмотр";
    Fl_File_Chooser::hidden_label = "Показывать скрытые файлы";
    Fl_File_Chooser::filename_label = "Имя файла:";
    Fl_File_Chooser::save_label = "Сохранить";
    Fl_File_Chooser::existing_file_label = "Выберите существующий файл.";
    Fl_File_Chooser::all_files_label = "Все файлы (*)";
    Fl_File_Chooser::custom_filter_label = "Другой фильтр";
    // The chooser's Cancel and the buttons of the alerts it shows itself.
    fl_cancel = "Отмена";
    fl_close = "Закрыть";
}

}  // namespace forms::fltk
