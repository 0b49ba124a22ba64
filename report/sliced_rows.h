#pragma once
// Texts made of long tables, made on several threads and written in order: a
// slice of rows per thread at a time, so memory stays at a slice per thread
// however long the games list is, and the texts are written side by side.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "text_sink.h"

namespace zorvan::report {

// One part of a text: `count` rows, render(row, out) appending row number
// `row` (0 to count - 1) to `out`. It is called from several threads at once
// and may only read shared data. A part of one row is a heading or the like.
struct RowRun {
    std::size_t count = 1;
    std::function<void(std::size_t, std::string&)> render;
};

// A text as its parts in order, and where it goes.
struct SlicedText {
    std::vector<RowRun> runs;
    TextSink* out = nullptr;
};

// Writes every text to its sink. A failure on any thread (out of memory)
// reaches the caller once all have ended; the sinks then hold a part only.
void write_sliced_texts(std::span<const SlicedText> texts);

}  // namespace zorvan::report
