#include "html_escape.h"

#include "zorvan/cp1251.h"

namespace zorvan::report {

namespace {

// The text of one entity, or empty for a byte that stays as it is.
std::string_view escaped(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "\xEF\xBF\xBD";  // U+FFFD
            return {};
    }
}

}  // namespace

// Runs of bytes that stay as they are are appended whole.
void append_html_escaped(std::string& out, std::string_view utf8) {
    std::size_t plain_from = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view entity = escaped(utf8[i]);
        if (entity.empty()) continue;
        out.append(utf8.substr(plain_from, i - plain_from));
        out += entity;
        plain_from = i + 1;
    }
    out.append(utf8.substr(plain_from));
}

void append_html_escaped_cp1251(std::string& out, std::string_view cp1251_text) {
    thread_local std::string utf8;  // kept from name to name
    cp1251_to_utf8(cp1251_text, utf8);
    append_html_escaped(out, utf8);
}

}  // namespace zorvan::report
