#include "csv_table.h"

#include <gtest/gtest.h>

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
        {"formula and separator", "=1;2", "\"'=1;2\""},
        {"sign not first", "a=b", "a=b"},
        {"comma is no separator here", "a,b", "a,b"},
    };
    for (const auto& row : cases) EXPECT_EQ(csv_field(row.text), row.field) << row.name;
}

TEST(CensusCsv, OneRowPerGameOneColumnPerComputer) {
    CensusCounter counter({cp1251("Тетрис"), "Doom"}, 3);
    counter.add_computer(1, 0);
    counter.add_line(1, "Doom");
    counter.add_computer(3, 0);
    counter.add_line(3, "Doom");
    counter.add_line(3, cp1251("Тетрис"));
    StringSink table;
    census_csv(counter.finish(), table);
    EXPECT_EQ(table.text(),
              "\xEF\xBB\xBF"
              "Игра;1;2;3;Компьютеров;Доля, %\r\n"
              "Тетрис;0;0;1;1;33\r\n"
              "Doom;1;0;1;2;67\r\n");
}

}  // namespace
}  // namespace zorvan::report
