/*
 * Runs a list of jobs on Windows threads and waits for them all. ThreadJob::run() keeps a job's
 * exception in the job itself, so none leaves a thread's start function.
 */
#include "threads.h"

#include <process.h>
#include <windows.h>

#include <span>

namespace zorvan::report {

namespace {

// Started through the C library, which the jobs use (memory, local time).
unsigned __stdcall run(void* job) {
    static_cast<ThreadJob*>(job)->run();
    return 0;
}

}  // namespace

std::size_t processor_count() {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.dwNumberOfProcessors > 0 ? system.dwNumberOfProcessors : 1;
}

void run_on_threads(std::vector<ThreadJob>& jobs) {
    if (jobs.empty()) return;
    std::vector<HANDLE> threads;
    // Room taken before the first thread starts, so storing a handle cannot throw while threads
    // are running.
    threads.reserve(jobs.size() - 1);
    for (ThreadJob& job : std::span(jobs).first(jobs.size() - 1)) {
        const auto thread =
            reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, run, &job, 0, nullptr));
        if (thread) {
            threads.push_back(thread);
        } else {
            // _beginthreadex() returns 0 on failure; the job then runs here, before the next is
            // started.
            job.run();
        }
    }
    jobs.back().run();
    for (const HANDLE thread : threads) {
        // The threads hold pointers into `jobs`, so none may still run when this returns.
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
}

}  // namespace zorvan::report
