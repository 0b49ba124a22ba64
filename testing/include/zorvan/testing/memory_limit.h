#pragma once
// A stand-in for an address space too small for a file's long line: while a
// MemoryLimit lives, every allocation larger than its size fails with
// std::bad_alloc, as it does when the system has no room left for it. The
// test program's operator new is replaced for this (memory_limit.cpp).
#include <cstddef>

namespace zorvan::testing {

class MemoryLimit {
  public:
    explicit MemoryLimit(std::size_t largest_allocation);
    ~MemoryLimit();
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
};

}  // namespace zorvan::testing
