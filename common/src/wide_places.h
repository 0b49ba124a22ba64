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

// The first start position from `pos` on, 64 at a time, where a span of 64
// start positions before `starts_end` may hold the text's first and last
// bytes at the right distance; `pos` itself when that span does not fit.
using WideSkip = std::size_t (*)(const char* data, std::size_t pos, std::size_t starts_end,
                                 const OneBitEnds& ends);

// The wide loop this processor runs, or none.
WideSkip wide_skip();

}  // namespace zorvan
