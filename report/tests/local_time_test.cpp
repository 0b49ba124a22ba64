#include "local_time.h"

#include <gtest/gtest.h>

namespace zorvan::report {
namespace {

// Noon UTC of a mid-month day: the same date in every time zone.
TEST(LocalTimeText, ShowsTheDateOnEitherSideOf2038) {
    const struct {
        std::int64_t seconds;
        const char* date;
    } cases[] = {
        {1'797'422'400, "16.12.2026"},
        {2'223'460'800, "16.06.2040"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(local_time_text(row.seconds).substr(0, 10), row.date) << row.seconds;
    }
}

}  // namespace
}  // namespace zorvan::report
