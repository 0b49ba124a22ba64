#include "html_page.h"

#include <gtest/gtest.h>

#include "zorvan/cp1251.h"

namespace zorvan::report {
namespace {

TEST(CensusPage, ShowsNamesAsTextInUtf8) {
    const std::string tetris = cp1251("Тетрис");
    const std::vector<std::string_view> games = {"<script>alert(1)</script>", tetris};
    CensusCounter counter(games, 2);
    counter.add_computer(1, 0);
    counter.add_line(1, cp1251("Тетрис"));
    counter.add_line(1, "<b>old</b>");
    StringSink sink;
    census_page(counter.finish(0), sink);
    const std::string& page = sink.text();
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;old&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(page.find("<td>Тетрис</td>"), std::string::npos);
}

}  // namespace
}  // namespace zorvan::report
