#include "report_run.h"

#include <chrono>
#include <cstdint>

#include "csv_table.h"
#include "html_page.h"
#include "parallel.h"
#include "replaced_report.h"
#include "room.h"
#include "zorvan/console.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"

namespace zorvan::report {

namespace {

int refuse_write(const ReplacedReport& file) {
    return refuse(kProgram, "не удалось записать " + utf8_path(file.path()) +
                                "; прежние файлы отчёта оставлены как были");
}

std::int64_t now_seconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace

int make_report(const zorvan::Path& folder, int computer_count) {
    ReplacedReport page(data_file_path(folder, "census.html"));
    ReplacedReport table(data_file_path(folder, "census.csv"));
    RoomReading room;
    // The old files' cached pages dropped while the room is read, rather
    // than while the user waits for the new ones to take their place; the
    // room, the last job, is read on this thread.
    run_in_parallel(2, [&](std::size_t job) {
        if (job == 0) {
            page.drop_old_pages();
            table.drop_old_pages();
        } else {
            room = read_room(folder, computer_count, now_seconds());
        }
    });
    if (room.problem == RoomReading::Problem::NoGamesList)
        return refuse(kProgram, "нет файла со списком игр " + utf8_path(room.path));
    if (room.problem == RoomReading::Problem::Unreadable)
        return refuse(kProgram, "не удалось прочитать " + utf8_path(room.path));

    const Census& census = *room.census;
    for (ReplacedReport* file : {&page, &table})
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
    if (!page.put_in_place()) return refuse_write(page);
    // The page is new by now: the message must not say both are as they were.
    if (!table.put_in_place())
        return refuse(kProgram, "не удалось записать " + utf8_path(table.path()) +
                                    "; страница отчёта уже новая, таблица осталась прежней");
    print_line(utf8_path(page.path()));
    print_line(utf8_path(table.path()));
    return 0;
}

}  // namespace zorvan::report
