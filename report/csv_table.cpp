#include "csv_table.h"

#include <vector>

#include "local_time.h"
#include "sliced_rows.h"
#include "zorvan/cp1251.h"
#include "zorvan/numbers.h"

namespace zorvan::report {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";
constexpr std::string_view kNotInList = "нет в списке игр";

void append_field(std::string& row, std::string_view field) {
    row += ';';
    row += field;
}

std::string header_row(int computer_count) {
    std::string row = csv_field("Игра");
    for (int i = 1; i <= computer_count; ++i) append_field(row, plain_number_text(i));
    append_field(row, csv_field("Компьютеров"));
    append_field(row, csv_field("Доля, %"));
    append_field(row, csv_field("Примечание"));
    return row;
}

// The computers' cells of a row before any is marked: 0 for a computer with
// data, nothing for one without, so that it does not read as lacking the game.
class ComputerCells {
  public:
    explicit ComputerCells(const Census& census) : digit_at_(census.computers.size()) {
        for (int i = 1; i <= census.computer_count; ++i) {
            blank_ += ';';
            if (!census.computers[i].present) continue;
            digit_at_[i] = blank_.size();
            blank_ += '0';
        }
    }

    // The cells for `computers` (computers with data only) after `row`.
    void append(std::string& row, const ComputerSet& computers, int computer_count) const {
        const std::size_t first_cell = row.size();
        row += blank_;
        for (int i = computers.next(1); i <= computer_count; i = computers.next(i + 1))
            row[first_cell + digit_at_[i]] = '1';
    }

  private:
    std::string blank_;
    std::vector<std::size_t> digit_at_;  // index: computer number
};

void game_row(TextSink& csv, const GameCount& game, const Census& census,
              const ComputerCells& cells, std::string_view note) {
    std::string row = csv_field(cp1251_to_utf8(game.name));
    cells.append(row, game.computers, census.computer_count);
    append_field(row, plain_number_text(game.count));
    append_field(row, plain_number_text(game.share_of_room));
    append_field(row, note);
    row += kRowEnd;
    csv.write(row);
}

}  // namespace

std::string csv_field(std::string_view utf8) {
    std::string field;
    if (!utf8.empty() && std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos)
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
    csv.write(csv_field(census_made_text(census.made_at)));
    csv.write(kRowEnd);
    csv.write(header_row(census.computer_count));
    csv.write(kRowEnd);
    const ComputerCells cells(census);
    write_sliced_rows(csv, census.games.size(), [&](std::size_t game, TextSink& slice) {
        game_row(slice, census.games[game], census, cells, "");
    });
    for (const GameCount& stray : census.strays) game_row(csv, stray, census, cells, kNotInList);
}

}  // namespace zorvan::report
