#pragma once
// census.html: the whole census on one self-contained page in Russian (UTF-8,
// no scripts, no external files), printable on A4.
#include <cstdint>
#include <string>
#include <string_view>

#include "census.h"
#include "sliced_rows.h"
#include "text_sink.h"

namespace zorvan::report {

void census_page(const Census& census, TextSink& html);
// The page as parts to be made beside other texts (see sliced_rows.h); it
// reads the census, which must outlive it.
SlicedText census_page_text(const Census& census, TextSink& html);

// UTF-8 text made safe as element content or attribute value: & < > " ' as
// entities, control characters (a name may hold a lone LF) as U+FFFD.
std::string html_escape(std::string_view utf8);
// The same appended to `out`.
void append_html_escaped(std::string& out, std::string_view utf8);
// A name's code page 1251 bytes converted to UTF-8 and made safe, appended.
void append_html_escaped_cp1251(std::string& out, std::string_view cp1251_text);

}  // namespace zorvan::report
