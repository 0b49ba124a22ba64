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
// Every job but the last on a thread of its own (on this one when none can
// be started), the last on this thread, which would otherwise only wait:
// starting a thread costs more than many a job. Returns when all have ended.
void run_on_threads(std::vector<ThreadJob>& jobs);

}  // namespace zorvan::report
