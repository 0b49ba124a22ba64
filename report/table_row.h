#pragma once
// Rows of an HTML table, appended cell by cell to the text they belong to, so
// a table of 100,000 games costs no allocation or copy per cell.
#include <cstdint>
#include <string>
#include <string_view>

#include "computer_set.h"

namespace zorvan::report {

class TableRow {
  public:
    explicit TableRow(std::string& out) : out_(out) {}

    TableRow& cell(std::string_view html);         // text already made safe
    TableRow& number_cell(std::string_view text);  // right-aligned
    TableRow& number_cell(std::int64_t number);
    TableRow& count_cell(std::int64_t count, std::int64_t of);  // "3/12"
    TableRow& percent_cell(std::int64_t percent);               // "25%"
    TableRow& name_cell(std::string_view cp1251_name);          // escaped; empty shown as such
    TableRow& bar_cell(std::int64_t percent);
    TableRow& ranges_cell(const ComputerSet& computers);  // "1–4, 7"
    void end();  // ends the row; the next cell begins another

  private:
    std::string& begin_cell(std::string_view start);  // the row's start first, if due
    void append_number(std::int64_t number);

    std::string& out_;
    bool row_begun_ = false;
};

}  // namespace zorvan::report
