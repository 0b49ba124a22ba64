#include "../large_blocks.h"

namespace forms {

// Windows gives large pages only to a process that holds the right to lock
// pages in memory, which a user's program does not: small pages.
void expect_filled(void*, std::size_t) {}

}  // namespace forms
