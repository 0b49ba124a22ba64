#include "threads.h"

#include <pthread.h>
#include <unistd.h>

#include <span>

namespace zorvan::report {

namespace {

void* run(void* job) {
    static_cast<ThreadJob*>(job)->run();
    return nullptr;
}

}  // namespace

std::size_t processor_count() {
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    return processors > 0 ? static_cast<std::size_t>(processors) : 1;
}

void run_on_threads(std::vector<ThreadJob>& jobs) {
    if (jobs.empty()) return;
    std::vector<pthread_t> threads;
    threads.reserve(jobs.size() - 1);
    for (ThreadJob& job : std::span(jobs).first(jobs.size() - 1)) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, run, &job) == 0) {
            threads.push_back(thread);
        } else {
            job.run();
        }
    }
    jobs.back().run();
    for (pthread_t thread : threads) pthread_join(thread, nullptr);
}

}  // namespace zorvan::report
