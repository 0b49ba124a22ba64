#include "zorvan/testing/memory_limit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace zorvan::testing {
namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
std::atomic<std::size_t> largest_allowed{kNoLimit};

void* allocate(std::size_t size) {
    if (size > largest_allowed) throw std::bad_alloc();
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

MemoryLimit::MemoryLimit(std::size_t largest_allocation) {
    largest_allowed = largest_allocation;
}

MemoryLimit::~MemoryLimit() {
    largest_allowed = kNoLimit;
}

}  // namespace zorvan::testing

// The array and nothrow forms of the C++ library lead here too.
void* operator new(std::size_t size) {
    return zorvan::testing::allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
