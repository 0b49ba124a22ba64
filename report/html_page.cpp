#include "html_page.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "local_time.h"
#include "sliced_rows.h"
#include "table_row.h"

namespace zorvan::report {

namespace {

// Printed on A4: backgrounds kept so the bars print, table heads repeated on
// every page, no row cut in two.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<title>Перепись игр</title>
<style>
@page { size: A4; margin: 15mm; }
body { font: 10pt sans-serif; margin: 6mm auto; max-width: 180mm; color: #000;
       -webkit-print-color-adjust: exact; print-color-adjust: exact; }
h1 { font-size: 16pt; margin: 0 0 2mm; }
h2 { font-size: 12pt; margin: 6mm 0 2mm; break-after: avoid; }
table { border-collapse: collapse; width: 100%; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th, td { border: 0.3mm solid #999; padding: 0.6mm 1.5mm; text-align: left; vertical-align: top; }
th { background: #e8e8e8; }
td.n { text-align: right; white-space: nowrap; }
.summary { width: auto; }
.bar { width: 30mm; height: 3mm; background: #eee; }
.bar div { height: 100%; background: #3a70b0; }
.empty { color: #777; font-style: italic; }
.warn { color: #a00000; font-weight: bold; }
</style>
</head>
<body>
)";

std::string table_head(std::initializer_list<std::string_view> headings) {
    std::string html = "<table>\n<thead><tr>";
    for (std::string_view heading : headings) html += "<th>" + std::string(heading) + "</th>";
    return html + "</tr></thead>\n<tbody>\n";
}

constexpr std::string_view kTableEnd = "</tbody>\n</table>\n";

void summary(std::string& html, const Census& census) {
    html += "<h1>Перепись игр</h1>\n<p>" + census_made_text(census.made_at) + "</p>\n";
    html += "<table class=\"summary\">\n";
    TableRow row(html);
    const auto line = [&row](std::string_view label, std::int64_t value) {
        row.cell(label).number_cell(value).end();
    };
    line("Компьютеров в классе", census.computer_count);
    line("Прислали данные", census.reported);
    line("Нет данных", census.missing());
    line("Старые данные", census.stale);
    line("Время компьютера впереди", census.clock_ahead);
    line("Игр в списке", static_cast<std::int64_t>(census.games.size()));
    html += "</table>\n";
}

void by_share_head(std::string& html) {
    html += "<h2>Игры по числу компьютеров</h2>\n";
    html += table_head({"Игра", "Компьютеров", "Доля класса", "", "Доля приславших", "Компьютеры"});
}

void by_share_row(std::string& html, const Census& census, std::size_t place) {
    const GameCount& game = census.games[census.by_share[place]];
    TableRow(html)
        .name_cell(game.name)
        .count_cell(game.count, census.computer_count)
        .percent_cell(game.share_of_room)
        .bar_cell(game.share_of_room)
        .percent_cell(game.share_of_reported)
        .ranges_cell(game.computers)
        .end();
}

std::string_view state_html(const ComputerState& computer) {
    if (!computer.present) return "<span class=\"warn\">нет данных</span>";
    if (computer.clock_ahead) return "<span class=\"warn\">время компьютера впереди</span>";
    if (computer.stale) return "<span class=\"warn\">старые данные</span>";
    return "есть";
}

void computer_row(TableRow& row, int number, const ComputerState& computer) {
    row.number_cell(number).cell(state_html(computer));
    if (computer.present) {
        row.cell(local_time_text(computer.modified)).number_cell(computer.games_listed);
    } else {
        row.cell("").number_cell("");
    }
    row.end();
}

std::string computer_table_head() {
    return table_head({"Компьютер", "Данные", "Файл изменён", "Игр в файле"});
}

bool to_check(const ComputerState& computer) {
    return !computer.present || computer.stale || computer.clock_ahead;
}

void computers_to_check(std::string& html, const Census& census) {
    html += "<h2>Компьютеры, которые надо проверить</h2>\n";
    if (census.missing() == 0 && census.stale == 0 && census.clock_ahead == 0) {
        html += "<p>Нет: все компьютеры прислали свежие данные.</p>\n";
        return;
    }
    html += computer_table_head();
    TableRow row(html);
    for (int i = 1; i <= census.computer_count; ++i) {
        const ComputerState& computer = census.computers[i];
        if (to_check(computer)) computer_row(row, i, computer);
    }
    html += kTableEnd;
}

void strays_head(std::string& html, const Census& census) {
    if (census.strays.empty()) return;
    html +=
        "<h2>Названия из файлов данных, которых нет в списке игр</h2>\n"
        "<p>Такая игра переименована или вписана в файл данных вручную.</p>\n";
    html += table_head({"Название", "Компьютеров", "Компьютеры"});
}

void stray_row(std::string& html, const GameCount& stray) {
    TableRow(html)
        .name_cell(stray.name)
        .number_cell(stray.count)
        .ranges_cell(stray.computers)
        .end();
}

void all_computers(std::string& html, const Census& census) {
    if (census.computer_count == 0) return;
    html += "<h2>Все компьютеры</h2>\n";
    html += computer_table_head();
    TableRow row(html);
    for (int i = 1; i <= census.computer_count; ++i) computer_row(row, i, census.computers[i]);
    html += kTableEnd;
}

void list_order_head(std::string& html) {
    html += "<h2>Игры в порядке списка</h2>\n";
    html += table_head({"№", "Игра", "Компьютеров", "Доля класса"});
}

void list_order_row(std::string& html, const Census& census, std::size_t index) {
    const GameCount& game = census.games[index];
    TableRow(html)
        .number_cell(static_cast<std::int64_t>(index) + 1)
        .name_cell(game.name)
        .count_cell(game.count, census.computer_count)
        .percent_cell(game.share_of_room)
        .end();
}

}  // namespace

SlicedText census_page_text(const Census& census, TextSink& html) {
    const auto part = [&census](void (*write)(std::string&, const Census&)) {
        return RowRun{1, [&census, write](std::size_t, std::string& html) { write(html, census); }};
    };
    SlicedText page;
    page.out = &html;
    page.runs.push_back(part([](std::string& html, const Census& census) {
        html += kHead;
        summary(html, census);
        by_share_head(html);
    }));
    page.runs.push_back(RowRun{
        census.by_share.size(),
        [&census](std::size_t place, std::string& html) { by_share_row(html, census, place); }});
    page.runs.push_back(part([](std::string& html, const Census& census) {
        html += kTableEnd;
        computers_to_check(html, census);
        strays_head(html, census);
    }));
    page.runs.push_back(
        RowRun{census.strays.size(), [&census](std::size_t stray, std::string& html) {
                   stray_row(html, census.strays[stray]);
               }});
    page.runs.push_back(part([](std::string& html, const Census& census) {
        if (!census.strays.empty()) html += kTableEnd;
        all_computers(html, census);
        list_order_head(html);
    }));
    page.runs.push_back(RowRun{
        census.games.size(),
        [&census](std::size_t index, std::string& html) { list_order_row(html, census, index); }});
    page.runs.push_back(RowRun{1, [](std::size_t, std::string& html) {
                                   html += kTableEnd;
                                   html += "</body>\n</html>\n";
                               }});
    return page;
}

void census_page(const Census& census, TextSink& html) {
    const SlicedText page = census_page_text(census, html);
    write_sliced_texts({&page, 1});
}

}  // namespace zorvan::report
