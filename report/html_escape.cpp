#include "html_escape.h"

namespace zorvan::report {

std::string html_escape(std::string_view utf8) {
    std::string out;
    append_html_escaped(out, utf8);
    return out;
}

void append_html_escaped(std::string& out, std::string_view utf8) {
    out.reserve(out.size() + utf8.size());
    for (char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    out += "\xEF\xBF\xBD";  // U+FFFD
                } else {
                    out += c;
                }
        }
    }
}

}  // namespace zorvan::report
