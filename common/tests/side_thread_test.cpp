#include "zorvan/side_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace zorvan {
namespace {

// Jobs run one after another on the one thread kept, each done when wait()
// returns; what one throws comes out of its wait and the next job still runs.
TEST(SideThread, RunsJobsInTurnAndHandsOnWhatTheyThrow) {
    SideThread side;
    side.wait();  // no job yet: nothing to wait for
    std::string done;
    std::thread::id first_thread;
    for (char job : {'a', 'b', 'c'}) {
        ASSERT_TRUE(side.start([&done, &first_thread, job] {
            if (job == 'a') first_thread = std::this_thread::get_id();
            EXPECT_EQ(std::this_thread::get_id(), first_thread);
            done += job;
        }));
        side.wait();
        EXPECT_EQ(done.back(), job);
    }
    EXPECT_NE(first_thread, std::this_thread::get_id());
    ASSERT_TRUE(side.start([] { throw std::runtime_error("job"); }));
    EXPECT_THROW(side.wait(), std::runtime_error);
    side.wait();  // thrown once only
    ASSERT_TRUE(side.start([&done] { done += 'd'; }));
    side.wait();
    EXPECT_EQ(done, "abcd");
}

}  // namespace
}  // namespace zorvan
