#pragma once
// Text made safe for an HTML page.
#include <string>
#include <string_view>

namespace zorvan::report {

// A name's code page 1251 bytes converted to UTF-8 and made safe as element
// content or attribute value, appended to `out`: & < > " ' as entities,
// control characters (a name may hold a lone LF) as U+FFFD.
void append_html_escaped_cp1251(std::string& out, std::string_view cp1251_text);

}  // namespace zorvan::report
