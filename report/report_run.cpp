#include "report_run.h"

#include <chrono>
#include <cstdint>

#include "csv_table.h"
#include "html_page.h"
#include "parallel.h"
#include "replace_files.h"
#include "room.h"
#include "zorvan/console.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"

namespace zorvan::report {

namespace {

int refuse_write(const StagedReport& file) {
    return refuse("не удалось записать " + utf8_path(file.path()) +
                  "; прежние файлы отчёта оставлены как были");
}

std::int64_t now_seconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace

int refuse(const std::string& message) {
    print_error_line("Zorvan-Report: " + message);
    return 1;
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
    run_in_parallel(2, [&](std::size_t job) {
        if (job == 0) {
            census_page(census, page);
        } else {
            census_csv(census, table);
        }
    });
    for (StagedReport* file : {&page, &table})
        if (!file->finish()) return refuse_write(*file);
    for (StagedReport* file : {&page, &table})
        if (!file->put_in_place()) return refuse_write(*file);
    print_line(utf8_path(page.path()));
    print_line(utf8_path(table.path()));
    return 0;
}

}  // namespace zorvan::report
