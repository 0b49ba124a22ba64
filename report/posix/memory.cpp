#include "memory.h"

#include <malloc.h>

namespace zorvan::report {

void keep_memory_at_hand() {
    constexpr int kHeapStep = 64 << 20;   // what the heap grows by when it must
    mallopt(M_ARENA_MAX, 1);              // the workers' blocks from the same heap
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest the heap accepts
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapStep);
    mallopt(M_TOP_PAD, kHeapStep);
}

}  // namespace zorvan::report
