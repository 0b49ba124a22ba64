// Zorvan-Report: the room's census as a page to print (census.html) and a
// table for spreadsheets (census.csv), made beside the program from the games
// list and the findings files in its folder.
#include <new>

#include "memory.h"
#include "report_run.h"
#include "zorvan/census_numbers.h"
#include "zorvan/command_line.h"
#include "zorvan/console.h"
#include "zorvan/program_folder.h"

int main(int argc, char** argv) {
    using namespace zorvan;
    const auto computer_count = computer_count_in(argument_text(argc, argv));
    if (!computer_count)
        return refuse(report::kProgram, "число компьютеров должно быть целым от 0 до 255");
    report::keep_memory_at_hand();
    // A findings file of one endless line (a binary file in its place) could
    // ask for more memory than there is: the run then ends with a message.
    try {
        return report::make_report(program_folder(), *computer_count);
    } catch (const std::bad_alloc&) {
        return refuse(report::kProgram,
                      "не хватило памяти; прежние файлы отчёта оставлены как были");
    }
}
