#include "parallel.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "sliced_rows.h"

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

TEST(SlicedRows, WritesEveryRowOnceInOrder) {
    for (std::size_t count : {0, 1, 2048, 2049, 50'000}) {
        std::string expected;
        for (std::size_t row = 0; row < count; ++row) expected += std::to_string(row) + "\n";
        StringSink out;
        write_sliced_rows(out, count, [](std::size_t row, TextSink& slice) {
            slice.write(std::to_string(row) + "\n");
        });
        EXPECT_EQ(out.text(), expected) << count << " rows";
    }
}

}  // namespace
}  // namespace zorvan::report
