#include "csv_table.h"

#include "zorvan/census_numbers.h"
#include "zorvan/cp1251.h"
#include "zorvan/numbers.h"

namespace zorvan::report {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";

void append_field(std::string& row, std::string_view field) {
    row += ';';
    row += field;
}

std::string header_row(int computer_count) {
    std::string row = csv_field("Игра");
    for (int i = 1; i <= computer_count; ++i) append_field(row, plain_number_text(i));
    append_field(row, csv_field("Компьютеров"));
    append_field(row, csv_field("Доля, %"));
    return row;
}

// `no_computer`: ";0" for every computer; a 1 is put in for each that has the game.
std::string game_row(const GameCount& game, int computer_count, const std::string& no_computer) {
    std::string row = csv_field(cp1251_to_utf8(game.name));
    const std::size_t first_cell = row.size();
    row += no_computer;
    for (int i = game.computers.next(1); i <= computer_count; i = game.computers.next(i + 1))
        row[first_cell + 2 * static_cast<std::size_t>(i) - 1] = '1';
    append_field(row, plain_number_text(game.count));
    append_field(row, plain_number_text(share_percent(game.count, computer_count)));
    return row;
}

}  // namespace

std::string csv_field(std::string_view utf8) {
    std::string field;
    if (!utf8.empty() && std::string_view("=+-@").find(utf8.front()) != std::string_view::npos)
        field += '\'';
    field += utf8;
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void census_csv(const Census& census, TextSink& csv) {
    csv.write(kByteOrderMark);
    csv.write(header_row(census.computer_count));
    csv.write(kRowEnd);
    std::string no_computer;
    for (int i = 1; i <= census.computer_count; ++i) no_computer += ";0";
    for (const GameCount& game : census.games) {
        csv.write(game_row(game, census.computer_count, no_computer));
        csv.write(kRowEnd);
    }
}

}  // namespace zorvan::report
