#include "parallel.h"

#include <algorithm>

#include "threads.h"

namespace zorvan::report {

std::size_t worker_count(std::size_t tasks) {
    return std::max<std::size_t>(1, std::min({tasks, processor_count(), std::size_t{8}}));
}

void run_in_parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<ThreadJob> jobs(count);
    for (std::size_t i = 0; i < count; ++i) jobs[i] = ThreadJob{&job, i, nullptr};
    run_on_threads(jobs);
    for (const ThreadJob& ended : jobs)
        if (ended.failure) std::rethrow_exception(ended.failure);
}

}  // namespace zorvan::report
