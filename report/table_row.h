#pragma once
// One row of an HTML table, built in place cell by cell and handed on whole;
// the buffer is kept from row to row, so a table of 100,000 games costs no
// allocation per cell.
#include <cstdint>
#include <string>
#include <string_view>

#include "computer_set.h"
#include "text_sink.h"

namespace zorvan::report {

class TableRow {
  public:
    explicit TableRow(TextSink& out) : out_(out) { text_ = "<tr>"; }

    TableRow& cell(std::string_view html);         // text already made safe
    TableRow& number_cell(std::string_view text);  // right-aligned
    TableRow& number_cell(std::int64_t number);
    TableRow& count_cell(std::int64_t count, std::int64_t of);  // "3/12"
    TableRow& percent_cell(std::int64_t percent);               // "25%"
    TableRow& name_cell(std::string_view cp1251_name);          // escaped; empty shown as such
    TableRow& bar_cell(std::int64_t percent);
    TableRow& ranges_cell(const ComputerSet& computers);  // "1–4, 7"
    void end();                                           // hands the row on and begins the next

  private:
    void append_number(std::int64_t number);

    TextSink& out_;
    std::string text_;
    std::string utf8_;  // a name converted, kept from cell to cell
};

}  // namespace zorvan::report
