#include "csv_table.h"

#include <bit>
#include <cstdint>
#include <memory>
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

    // The cells for `computers` (computers with data only) after `row`, the
    // members taken a word of the set at a time.
    void append(std::string& row, const ComputerSet& computers, int computer_count) const {
        const std::size_t first_cell = row.size();
        row += blank_;
        for (int index = 0; index < ComputerSet::kWords; ++index) {
            for (std::uint64_t bits = computers.word(index); bits != 0; bits &= bits - 1) {
                const int computer = index * 64 + std::countr_zero(bits);
                if (computer < 1 || computer > computer_count) continue;
                row[first_cell + digit_at_[static_cast<std::size_t>(computer)]] = '1';
            }
        }
    }

  private:
    std::string blank_;
    std::vector<std::size_t> digit_at_;  // index: computer number
};

// One field as csv_field makes it; the runs of text between quotes
// go whole to append_plain. Every byte it looks at is ASCII, the same in
// UTF-8 and code page 1251.
template <typename AppendPlain>
void append_field_text(std::string& out, std::string_view text, AppendPlain append_plain) {
    const bool formula =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const bool quoted = text.find_first_of(";\"\r\n") != std::string_view::npos;
    if (quoted) out += '"';
    if (formula) out += '\'';
    if (!quoted) {
        append_plain(text);
        return;
    }
    std::size_t from = 0;
    for (std::size_t quote; (quote = text.find('"', from)) != std::string_view::npos;) {
        append_plain(text.substr(from, quote + 1 - from));
        out += '"';  // doubled
        from = quote + 1;
    }
    append_plain(text.substr(from));
    out += '"';
}

// The name converted straight into the row, with no buffer of its own (a
// thread_local one is freed before its destructor runs when a Windows thread
// ends, see parallel.h).
void game_row(std::string& csv, const GameCount& game, const Census& census,
              const ComputerCells& cells, std::string_view note) {
    append_field_text(csv, game.name,
                      [&csv](std::string_view plain) { append_cp1251_as_utf8(plain, csv); });
    cells.append(csv, game.computers, census.computer_count);
    append_field(csv, plain_number_text(game.count));
    append_field(csv, plain_number_text(game.share_of_room));
    append_field(csv, note);
    csv += kRowEnd;
}

}  // namespace

std::string csv_field(std::string_view utf8) {
    std::string field;
    append_field_text(field, utf8, [&field](std::string_view plain) { field += plain; });
    return field;
}

// The computers' blank cells are made once and shared by the threads.
SlicedText census_csv_text(const Census& census, TextSink& csv) {
    const auto cells = std::make_shared<const ComputerCells>(census);
    SlicedText table;
    table.out = &csv;
    table.runs.push_back(RowRun{1, [&census](std::size_t, std::string& csv) {
                                    csv += kByteOrderMark;
                                    csv += csv_field(census_made_text(census.made_at));
                                    csv += kRowEnd;
                                    csv += header_row(census.computer_count);
                                    csv += kRowEnd;
                                }});
    table.runs.push_back(
        RowRun{census.games.size(), [&census, cells](std::size_t game, std::string& csv) {
                   game_row(csv, census.games[game], census, *cells, "");
               }});
    table.runs.push_back(
        RowRun{census.strays.size(), [&census, cells](std::size_t stray, std::string& csv) {
                   game_row(csv, census.strays[stray], census, *cells, kNotInList);
               }});
    return table;
}

void census_csv(const Census& census, TextSink& csv) {
    const SlicedText table = census_csv_text(census, csv);
    write_sliced_texts({&table, 1});
}

}  // namespace zorvan::report
