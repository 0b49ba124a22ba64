#pragma once
// The system's side of the report's memory, set once before the run.

namespace zorvan::report {

// Large blocks come from one heap grown in big steps and kept when freed, not
// mapped and unmapped one by one: a block freed and asked for again is then
// not faulted in anew, page by page, on the run's critical path.
void keep_memory_at_hand();

}  // namespace zorvan::report
