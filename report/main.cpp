// Zorvan-Report: the room's census as a page to print (census.html) and a
// table for spreadsheets (census.csv), made beside the program from the games
// list and the findings files in its folder.
#include <chrono>
#include <new>
#include <string>

#include "csv_table.h"
#include "html_page.h"
#include "parallel.h"
#include "replace_files.h"
#include "room.h"
#include "zorvan/census_numbers.h"
#include "zorvan/command_line.h"
#include "zorvan/console.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"

namespace zorvan::report {

namespace {

int refuse(const std::string& message) {
    print_error_line("Zorvan-Report: " + message);
    return 1;
}

int refuse_write(const StagedReport& file) {
    return refuse("не удалось записать " + utf8_path(file.path()) +
                  "; прежние файлы отчёта оставлены как были");
}

std::int64_t now_seconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

int make_report(const zorvan::Path& folder, int computer_count) {
    const RoomReading room = read_room(folder, computer_count, now_seconds());
    if (room.problem == RoomReading::Problem::NoGamesList)
        return refuse("нет файла со списком игр " + utf8_path(room.path));
    if (room.problem == RoomReading::Problem::Unreadable)
        return refuse("не удалось прочитать " + utf8_path(room.path));

    const Census& census = *room.census;
    StagedReport page(data_file_path(folder, "census.html"));
    StagedReport table(data_file_path(folder, "census.csv"));
    for (StagedReport* file : {&page, &table})
        if (!file->open()) return refuse_write(*file);
    // The page and the table side by side: each only reads the census.
    const SlicedText texts[] = {census_page_text(census, page), census_csv_text(census, table)};
    write_sliced_texts(texts);
    // Both synced at once: the disk may take the two together.
    bool finished[2] = {};
    run_in_parallel(
        2, [&](std::size_t file) { finished[file] = (file == 0 ? page : table).finish(); });
    if (!finished[0]) return refuse_write(page);
    if (!finished[1]) return refuse_write(table);
    for (StagedReport* file : {&page, &table})
        if (!file->put_in_place()) return refuse_write(*file);
    print_line(utf8_path(page.path()));
    print_line(utf8_path(table.path()));
    return 0;
}

}  // namespace

}  // namespace zorvan::report

int main(int argc, char** argv) {
    using namespace zorvan;
    const auto computer_count = computer_count_in(argument_text(argc, argv));
    if (!computer_count) return report::refuse("число компьютеров должно быть целым от 0 до 255");
    // A findings file of one endless line (a binary file in its place) could
    // ask for more memory than there is: the run then ends with a message.
    try {
        return report::make_report(program_folder(), *computer_count);
    } catch (const std::bad_alloc&) {
        return report::refuse("не хватило памяти; прежние файлы отчёта оставлены как были");
    }
}
