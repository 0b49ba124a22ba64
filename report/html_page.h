#pragma once
// census.html: the whole census on one self-contained page in Russian (UTF-8,
// no scripts, no external files), printable on A4.
#include <cstdint>
#include <string>
#include <string_view>

#include "census.h"
#include "text_sink.h"

namespace zorvan::report {

void census_page(const Census& census, TextSink& html);

// UTF-8 text made safe as element content or attribute value: & < > " ' as
// entities, control characters (a name may hold a lone LF) as U+FFFD.
std::string html_escape(std::string_view utf8);
// The same appended to `out`.
void append_html_escaped(std::string& out, std::string_view utf8);

}  // namespace zorvan::report
