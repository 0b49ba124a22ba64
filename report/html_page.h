#pragma once
// census.html: the whole census on one self-contained page in Russian (UTF-8,
// no scripts, no external files), printable on A4.
#include "census.h"
#include "text_sink.h"

namespace zorvan::report {

void census_page(const Census& census, TextSink& html);

}  // namespace zorvan::report
