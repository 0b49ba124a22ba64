#include "csv_table.h"

#include "zorvan/census_numbers.h"
#include "zorvan/cp1251.h"
#include "zorvan/numbers.h"

namespace zorvan::report {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";

std::string header_row(int computer_count) {
    std::string row = csv_field("Игра");
    for (int i = 1; i <= computer_count; ++i) row += ";" + plain_number_text(i);
    row += ";" + csv_field("Компьютеров") + ";" + csv_field("Доля, %");
    return row;
}

std::string game_row(const GameCount& game, int computer_count) {
    std::string row = csv_field(cp1251_to_utf8(game.name));
    row.reserve(row.size() + 2 * static_cast<std::size_t>(computer_count) + 16);
    for (int i = 1; i <= computer_count; ++i) row += game.computers[i] ? ";1" : ";0";
    row += ";" + plain_number_text(game.count);
    row += ";" + plain_number_text(share_percent(game.count, computer_count));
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
    csv.write(header_row(census.computer_count) + std::string(kRowEnd));
    for (const GameCount& game : census.games)
        csv.write(game_row(game, census.computer_count) + std::string(kRowEnd));
}

}  // namespace zorvan::report
