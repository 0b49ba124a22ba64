#include "table_row.h"

#include <charconv>

#include "computer_ranges.h"
#include "html_escape.h"
#include "zorvan/cp1251.h"

namespace zorvan::report {

TableRow& TableRow::cell(std::string_view html) {
    text_ += "<td>";
    text_ += html;
    text_ += "</td>";
    return *this;
}

TableRow& TableRow::number_cell(std::string_view text) {
    text_ += "<td class=\"n\">";
    text_ += text;
    text_ += "</td>";
    return *this;
}

TableRow& TableRow::number_cell(std::int64_t number) {
    text_ += "<td class=\"n\">";
    append_number(number);
    text_ += "</td>";
    return *this;
}

TableRow& TableRow::count_cell(std::int64_t count, std::int64_t of) {
    text_ += "<td class=\"n\">";
    append_number(count);
    text_ += '/';
    append_number(of);
    text_ += "</td>";
    return *this;
}

TableRow& TableRow::percent_cell(std::int64_t percent) {
    text_ += "<td class=\"n\">";
    append_number(percent);
    text_ += "%</td>";
    return *this;
}

TableRow& TableRow::name_cell(std::string_view cp1251_name) {
    if (cp1251_name.empty()) return cell(R"(<span class="empty">(пустое название)</span>)");
    cp1251_to_utf8(cp1251_name, utf8_);
    text_ += "<td>";
    append_html_escaped(text_, utf8_);
    text_ += "</td>";
    return *this;
}

TableRow& TableRow::bar_cell(std::int64_t percent) {
    text_ += "<td><div class=\"bar\"><div style=\"width:";
    append_number(percent);
    text_ += "%\"></div></div></td>";
    return *this;
}

TableRow& TableRow::ranges_cell(const ComputerSet& computers) {
    text_ += "<td>";
    append_computer_ranges(text_, computers);
    text_ += "</td>";
    return *this;
}

// The number's decimal digits, as plain_number_text() writes them.
void TableRow::append_number(std::int64_t number) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text_.append(digits, end);
}

void TableRow::end() {
    text_ += "</tr>\n";
    out_.write(text_);
    text_ = "<tr>";
}

}  // namespace zorvan::report
