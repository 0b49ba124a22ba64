#pragma once
// census.csv: a first row with the time the report was made, a heading row,
// then one row per game of the games list and one per findings name the list
// lacks (noted "нет в списке игр" in the last column); one column per computer
// (1 or 0, empty for a computer without data), then the computer count and the
// share of N in percent. UTF-8 with a byte-order mark and ";" between fields,
// so a spreadsheet in a Russian locale opens it by double-click; quoting as
// RFC 4180 says.
#include <string>
#include <string_view>

#include "census.h"
#include "sliced_rows.h"
#include "text_sink.h"

namespace zorvan::report {

void census_csv(const Census& census, TextSink& csv);
// The table as parts to be made beside other texts (see sliced_rows.h); it
// reads the census, which must outlive it.
SlicedText census_csv_text(const Census& census, TextSink& csv);

// One field from UTF-8 text: quoted (quotes doubled) when it holds ";", a
// quote or a line break; a leading "=", "+", "-", "@", TAB or CR gets an
// apostrophe before it, so that no spreadsheet takes the cell for a formula.
std::string csv_field(std::string_view utf8);

}  // namespace zorvan::report
