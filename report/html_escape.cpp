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

// Each byte that needs it as its entity; the runs of bytes between, which
// stay as they are, go whole to append_plain.
template <typename AppendPlain>
void append_escaped(std::string& out, std::string_view text, AppendPlain append_plain) {
    std::size_t plain_from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view entity = escaped(text[i]);
        if (entity.empty()) continue;
        append_plain(text.substr(plain_from, i - plain_from));
        out += entity;
        plain_from = i + 1;
    }
    append_plain(text.substr(plain_from));
}

}  // namespace

void append_html_escaped(std::string& out, std::string_view utf8) {
    append_escaped(out, utf8, [&out](std::string_view plain) { out.append(plain); });
}

// Every byte escaped is ASCII, the same in both: the name is escaped as it
// stands and the runs between are converted straight into `out`, with no
// buffer of its own (a thread_local one is freed before its destructor runs
// when a Windows thread ends, see parallel.h).
void append_html_escaped_cp1251(std::string& out, std::string_view cp1251_text) {
    append_escaped(out, cp1251_text,
                   [&out](std::string_view plain) { append_cp1251_as_utf8(plain, out); });
}

}  // namespace zorvan::report
