#pragma once
// The search's hottest loop, passing over start positions where a text
// cannot stand, with vectors wider than every processor of the target has:
// used only where this one has them.
#include <cstddef>

namespace zorvan {

// A text's first and last bytes, each matched in both letter cases as one
// value with one bit set (see OneBitCase in line_search.cpp).
struct OneBitEnds {
    unsigned char first_bit, first, last_bit, last;
    std::size_t size;  // the text's length
};

// The first start position from `pos` on, 64 at a time, where the text's
// first and last bytes stand at its distance; where none stands in the spans
// of 64 before `starts_end`, the start of the first that does not fit.
using WidePlace = std::size_t (*)(const char* data, std::size_t pos, std::size_t starts_end,
                                  const OneBitEnds& ends);

// The wide loop this processor runs, or none; asks the processor each time
// (its caller keeps the answer).
WidePlace wide_place();

}  // namespace zorvan
