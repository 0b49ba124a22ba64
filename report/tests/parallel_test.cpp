#include "parallel.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace zorvan::report {
namespace {

TEST(RunInParallel, RunsEveryJobAndHandsOnAFailureAfterAllEnded) {
    std::vector<int> ran(5, 0);
    run_in_parallel(ran.size(), [&ran](std::size_t job) { ran[job] += 1; });
    EXPECT_EQ(ran, std::vector<int>(5, 1));

    std::vector<int> ended(4, 0);
    EXPECT_THROW(run_in_parallel(ended.size(),
                                 [&ended](std::size_t job) {
                                     ended[job] = 1;
                                     if (job == 2) throw std::bad_alloc();
                                 }),
                 std::bad_alloc)
        << "running out of memory on a worker ends the report with its message, no crash";
    EXPECT_EQ(ended, std::vector<int>(4, 1));
}

TEST(WorkerCount, NeverMoreThanTheTasksAndAtLeastOne) {
    EXPECT_EQ(worker_count(0), 1u);
    EXPECT_EQ(worker_count(1), 1u);
    EXPECT_LE(worker_count(255), 8u);
}

}  // namespace
}  // namespace zorvan::report
