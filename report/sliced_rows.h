#pragma once
// The rows of a long table made on several threads and written in order: a
// slice of rows per thread at a time, so memory stays at a few slices however
// long the games list is.
#include <cstddef>
#include <functional>

#include "text_sink.h"

namespace zorvan::report {

// `render(row, slice)` writes row number `row` (0 to count - 1) into `slice`;
// it is called from several threads at once and may only read shared data.
void write_sliced_rows(TextSink& out, std::size_t count,
                       const std::function<void(std::size_t, TextSink&)>& render);

}  // namespace zorvan::report
