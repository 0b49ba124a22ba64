#pragma once
// The memory of a list's entries. A list filled with a million names touches
// tens of mebibytes for the first time at once; asked one small page at a
// time, the system spends more on that than on reading the file.
#include <cstddef>

namespace forms {

// The block at `data` is about to be filled whole: the system may back it
// with large pages. Nothing changes for the program when it does not.
void expect_filled(void* data, std::size_t bytes);

}  // namespace forms
