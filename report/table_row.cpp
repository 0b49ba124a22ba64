#include "table_row.h"

#include "computer_ranges.h"
#include "html_page.h"
#include "zorvan/cp1251.h"
#include "zorvan/numbers.h"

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
    return number_cell(plain_number_text(number));
}

TableRow& TableRow::count_cell(std::int64_t count, std::int64_t of) {
    return number_cell(plain_number_text(count) + "/" + plain_number_text(of));
}

TableRow& TableRow::percent_cell(std::int64_t percent) {
    return number_cell(plain_number_text(percent) + "%");
}

TableRow& TableRow::name_cell(std::string_view cp1251_name) {
    if (cp1251_name.empty()) return cell(R"(<span class="empty">(пустое название)</span>)");
    return cell(html_escape(cp1251_to_utf8(cp1251_name)));
}

TableRow& TableRow::bar_cell(std::int64_t percent) {
    text_ += "<td><div class=\"bar\"><div style=\"width:";
    text_ += plain_number_text(percent);
    text_ += "%\"></div></div></td>";
    return *this;
}

TableRow& TableRow::ranges_cell(const ComputerSet& computers) {
    text_ += "<td>";
    append_computer_ranges(text_, computers);
    text_ += "</td>";
    return *this;
}

void TableRow::end() {
    text_ += "</tr>\n";
    out_.write(text_);
    text_ = "<tr>";
}

}  // namespace zorvan::report
