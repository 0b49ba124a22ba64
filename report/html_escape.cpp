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

// Every byte escaped is ASCII, the same in both: the name is escaped as it
// stands and the runs of bytes between, which stay as they are, are
// converted straight into `out`, with no buffer of its own (a thread_local
// one is freed before its destructor runs when a Windows thread ends, see
// parallel.h).
void append_html_escaped_cp1251(std::string& out, std::string_view cp1251_text) {
    std::size_t plain_from = 0;
    for (std::size_t i = 0; i < cp1251_text.size(); ++i) {
        const std::string_view entity = escaped(cp1251_text[i]);
        if (entity.empty()) continue;
        append_cp1251_as_utf8(cp1251_text.substr(plain_from, i - plain_from), out);
        out += entity;
        plain_from = i + 1;
    }
    append_cp1251_as_utf8(cp1251_text.substr(plain_from), out);
}

}  // namespace zorvan::report
