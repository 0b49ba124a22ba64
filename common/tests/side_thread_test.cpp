#include "zorvan/side_thread.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace zorvan {
namespace {

// A job that notes its name and the thread it ran on.
struct NamedJob {
    char name;
    std::string& done;
    std::thread::id ran_on;

    static void run(void* job) {
        auto& named = *static_cast<NamedJob*>(job);
        named.ran_on = std::this_thread::get_id();
        named.done += named.name;
    }
};

// Jobs run one after another, each on a thread other than the caller's and
// done when wait() returns or, for the last, when the scope that started it
// ends. Where the system runs no side thread, start() refuses and runs
// nothing.
TEST(SideThread, RunsJobsInTurnOffTheCallersThread) {
    SideThread side;
    side.wait();  // no job yet: nothing to wait for
    std::string done;
    for (char name : {'a', 'b'}) {
        NamedJob job{name, done, {}};
        ASSERT_EQ(side.start(NamedJob::run, &job), SideThread::kRuns);
        side.wait();
        if (!SideThread::kRuns) continue;
        EXPECT_EQ(done.back(), name);
        EXPECT_NE(job.ran_on, std::this_thread::get_id());
    }
    NamedJob last{'c', done, {}};
    {
        const SideThread::Waited waited{side};
        side.start(NamedJob::run, &last);
    }
    EXPECT_EQ(done, SideThread::kRuns ? "abc" : "");
}

}  // namespace
}  // namespace zorvan
