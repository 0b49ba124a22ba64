#pragma once
// census.html: the whole census on one self-contained page in Russian (UTF-8,
// no scripts, no external files), printable on A4.
#include "census.h"
#include "sliced_rows.h"
#include "text_sink.h"

namespace zorvan::report {

void census_page(const Census& census, TextSink& html);
// The page as parts to be made beside other texts (see sliced_rows.h); it
// reads the census, which must outlive it.
SlicedText census_page_text(const Census& census, TextSink& html);

}  // namespace zorvan::report
