#include "table_row.h"

#include <charconv>

#include "computer_ranges.h"
#include "html_escape.h"
#include "zorvan/cp1251.h"

namespace zorvan::report {

std::string& TableRow::begin_cell(std::string_view start) {
    if (!row_begun_) out_ += "<tr>";
    row_begun_ = true;
    out_ += start;
    return out_;
}

TableRow& TableRow::cell(std::string_view html) {
    begin_cell("<td>") += html;
    out_ += "</td>";
    return *this;
}

TableRow& TableRow::number_cell(std::string_view text) {
    begin_cell("<td class=\"n\">") += text;
    out_ += "</td>";
    return *this;
}

TableRow& TableRow::number_cell(std::int64_t number) {
    begin_cell("<td class=\"n\">");
    append_number(number);
    out_ += "</td>";
    return *this;
}

TableRow& TableRow::count_cell(std::int64_t count, std::int64_t of) {
    begin_cell("<td class=\"n\">");
    append_number(count);
    out_ += '/';
    append_number(of);
    out_ += "</td>";
    return *this;
}

TableRow& TableRow::percent_cell(std::int64_t percent) {
    begin_cell("<td class=\"n\">");
    append_number(percent);
    out_ += "%</td>";
    return *this;
}

TableRow& TableRow::name_cell(std::string_view cp1251_name) {
    if (cp1251_name.empty()) return cell(R"(<span class="empty">(пустое название)</span>)");
    append_html_escaped_cp1251(begin_cell("<td>"), cp1251_name);
    out_ += "</td>";
    return *this;
}

TableRow& TableRow::bar_cell(std::int64_t percent) {
    begin_cell("<td><div class=\"bar\"><div style=\"width:");
    append_number(percent);
    out_ += "%\"></div></div></td>";
    return *this;
}

TableRow& TableRow::ranges_cell(const ComputerSet& computers) {
    append_computer_ranges(begin_cell("<td>"), computers);
    out_ += "</td>";
    return *this;
}

// The number's decimal digits, as plain_number_text() writes them.
void TableRow::append_number(std::int64_t number) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out_.append(digits, end);
}

void TableRow::end() {
    begin_cell("</tr>\n");
    row_begun_ = false;
}

}  // namespace zorvan::report
