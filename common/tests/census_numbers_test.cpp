#include "zorvan/census_numbers.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(ComputerNumber, TakesWholeNumbersFromZeroTo255) {
    const struct {
        const char* name;
        std::string_view text;
        std::optional<int> number;
    } cases[] = {
        {"no text", "", 0},
        {"not a number", "abc", 0},
        {"lowest", "0", 0},
        {"highest", "255", 255},
        {"blank before", " 12", 12},
        {"one past", "256", std::nullopt},
        {"negative", "-1", std::nullopt},
        {"fraction", "2.5", std::nullopt},
    };
    for (const auto& row : cases) EXPECT_EQ(computer_number(row.text), row.number) << row.name;
}

TEST(SharePercent, RoundsAsTheViewerShowsIt) {
    const struct {
        const char* name;
        std::int64_t part, whole, percent;
    } cases[] = {
        {"a quarter", 3, 12, 25},
        {"exact half down to even", 1, 8, 12},
        {"exact half up to even", 3, 8, 38},
        {"just below a half in double precision", 23, 40, 57},
        {"nobody", 0, 12, 0},
        {"everybody", 12, 12, 100},
        {"no computers", 0, 0, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(share_percent(row.part, row.whole), row.percent) << row.name;
}

}  // namespace
}  // namespace zorvan
