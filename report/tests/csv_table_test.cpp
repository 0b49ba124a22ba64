#include "csv_table.h"

#include <gtest/gtest.h>

#include "local_time.h"
#include "zorvan/cp1251.h"

namespace zorvan::report {
namespace {

TEST(CsvField, QuotesAndDefusesFormulas) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view field;
    } cases[] = {
        {"plain", "Doom", "Doom"},
        {"empty", "", ""},
        {"separator", "a;b", "\"a;b\""},
        {"quote doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line feed inside", "a\nb", "\"a\nb\""},
        {"equals sign", "=SUM(A1)", "'=SUM(A1)"},
        {"plus", "+1", "'+1"},
        {"minus", "-1", "'-1"},
        {"at sign", "@cmd", "'@cmd"},
        {"tab before a formula", "\t=1+1", "'\t=1+1"},
        {"carriage return before a formula", "\r=1+1", "\"'\r=1+1\""},
        {"formula and separator", "=1;2", "\"'=1;2\""},
        {"sign not first", "a=b", "a=b"},
        {"comma is no separator here", "a,b", "a,b"},
    };
    for (const auto& row : cases) EXPECT_EQ(csv_field(row.text), row.field) << row.name;
}

TEST(CensusCsv, OneRowPerGameOneColumnPerComputer) {
    const std::string tetris = cp1251("Тетрис");
    const std::vector<std::string_view> games = {tetris, "Doom"};
    CensusCounter counter(games, 4);
    counter.add_computer(1, 0);
    counter.add_line(1, "Doom");
    counter.add_computer(3, 0);
    counter.add_line(3, "Doom");
    counter.add_line(3, cp1251("Тетрис"));
    counter.add_line(3, "=Old");
    counter.add_computer(4, 0);
    StringSink table;
    census_csv(counter.finish(0), table);
    const std::string made = "Отчёт составлен " + local_time_text(0);
    EXPECT_EQ(table.text(), "\xEF\xBB\xBF" + made +
                                "\r\n"
                                "Игра;1;2;3;4;Компьютеров;Доля, %;Примечание\r\n"
                                "Тетрис;0;;1;0;1;25;\r\n"
                                "Doom;1;;1;0;2;50;\r\n"
                                "'=Old;0;;1;0;1;25;нет в списке игр\r\n")
        << "computer 2 has no data: its cells stay empty";
}

}  // namespace
}  // namespace zorvan::report
