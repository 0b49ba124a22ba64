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

// Rows numbered through a text's runs, "text.run.row" each.
std::vector<RowRun> numbered_runs(std::size_t text, std::initializer_list<std::size_t> counts) {
    std::vector<RowRun> runs;
    std::size_t run = 0;
    for (std::size_t count : counts) {
        runs.push_back(RowRun{count, [text, run](std::size_t row, std::string& out) {
                                  out += std::to_string(text) + "." + std::to_string(run) + "." +
                                         std::to_string(row) + "\n";
                              }});
        ++run;
    }
    return runs;
}

std::string expected_text(std::size_t text, std::initializer_list<std::size_t> counts) {
    std::string expected;
    std::size_t run = 0;
    for (std::size_t count : counts) {
        for (std::size_t row = 0; row < count; ++row)
            expected +=
                std::to_string(text) + "." + std::to_string(run) + "." + std::to_string(row) + "\n";
        ++run;
    }
    return expected;
}

TEST(SlicedTexts, WritesEveryRowOfEveryTextOnceInOrder) {
    const std::initializer_list<std::size_t> first = {1, 50'000, 0, 2049, 1};
    const std::initializer_list<std::size_t> second = {512, 1, 20'000};
    StringSink first_out, second_out, empty_out;
    const SlicedText texts[] = {{numbered_runs(0, first), &first_out},
                                {numbered_runs(1, second), &second_out},
                                {{}, &empty_out}};
    write_sliced_texts(texts);
    EXPECT_EQ(first_out.text(), expected_text(0, first));
    EXPECT_EQ(second_out.text(), expected_text(1, second));
    EXPECT_EQ(empty_out.text(), "");
}

TEST(SlicedTexts, AFailureOnAnyThreadReachesTheCallerWithoutAHang) {
    StringSink out;
    const SlicedText text{{RowRun{100'000,
                                  [](std::size_t row, std::string& rows) {
                                      if (row == 70'300) throw std::bad_alloc();
                                      rows += "x";
                                  }}},
                          &out};
    EXPECT_THROW(write_sliced_texts({&text, 1}), std::bad_alloc);
    // Rows of the failed slice made before the failure are not written
    // either, wherever the slice begins.
    EXPECT_LT(out.text().size(), 70'300u) << "nothing is written from the failed slice on";
}

}  // namespace
}  // namespace zorvan::report
