#pragma once
// The system's side of parallel.h: its threads and its processor count.
#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

namespace zorvan::report {

// One job of run_in_parallel, its exception kept for the caller.
struct ThreadJob {
    const std::function<void(std::size_t)>* job = nullptr;
    std::size_t index = 0;
    std::exception_ptr failure;

    void run() {
        try {
            (*job)(index);
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

std::size_t processor_count();  // at least 1
// Every job on a thread of its own, or on this one when none can be started;
// returns when all have ended.
void run_on_threads(std::vector<ThreadJob>& jobs);

}  // namespace zorvan::report
