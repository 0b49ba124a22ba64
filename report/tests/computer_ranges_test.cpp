#include "computer_ranges.h"

#include <gtest/gtest.h>

namespace zorvan::report {
namespace {

ComputerSet from_to(int first, int last) {
    ComputerSet set;
    for (int n = first; n <= last; ++n) set.add(n);
    return set;
}

std::string ranges(const ComputerSet& computers) {
    std::string text;
    append_computer_ranges(text, computers);
    return text;
}

TEST(ComputerRanges, WritesRunsShort) {
    const struct {
        const char* name;
        std::vector<int> computers;
        const char* text;
    } cases[] = {
        {"none", {}, ""},
        {"one", {7}, "7"},
        {"a run of two stays two numbers", {5, 6}, "5, 6"},
        {"runs and singles", {1, 2, 3, 4, 7, 9, 10, 11, 12}, "1\u20134, 7, 9\u201312"},
        {"the last computers", {254, 255}, "254, 255"},
        {"the last word's edges", {192, 255}, "192, 255"},
        {"a run of two across words", {63, 64}, "63, 64"},
        {"a run that ends where a word begins", {62, 63, 64}, "62\u201364"},
        {"runs that end and begin at a word's edge",
         {1, 2, 3, 63, 65, 66, 67, 128},
         "1\u20133, 63, 65\u201367, 128"},
    };
    for (const auto& row : cases) {
        ComputerSet set;
        for (int n : row.computers) set.add(n);
        EXPECT_EQ(ranges(set), row.text) << row.name;
    }
    EXPECT_EQ(ranges(from_to(1, 255)), "1\u2013255");
    EXPECT_EQ(ranges(from_to(60, 70)), "60\u201370") << "a run across two words of the set";
    EXPECT_EQ(ranges(from_to(1, 63)), "1\u201363");
}

}  // namespace
}  // namespace zorvan::report
