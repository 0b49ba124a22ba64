#include "../large_blocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace forms {

// Transparent huge pages (2 MiB) for the whole pages inside a block of a few
// of them; a system that refuses keeps small pages.
void expect_filled(void* data, std::size_t bytes) {
    constexpr std::size_t kLargePage = 2 * 1024 * 1024;
    if (bytes < 2 * kLargePage) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (first + page - 1) / page * page;
    const std::uintptr_t end = (first + bytes) / page * page;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace forms
