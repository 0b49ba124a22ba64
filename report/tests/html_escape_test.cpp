/*
 * Checks that a name in code page 1251 comes out as UTF-8 with its markup characters written as
 * entities, and that a line feed becomes the replacement character U+FFFD.
 */
#include "html_escape.h"

#include <gtest/gtest.h>

#include <string>

#include "zorvan/cp1251.h"

namespace zorvan::report {
namespace {

TEST(HtmlEscape, EveryMarkupCharacterBecomesText) {
    const struct {
        const char* name;
        std::string text;  // code page 1251
        std::string_view html;
    } cases[] = {
        {"plain Cyrillic", cp1251("Тетрис"), "Тетрис"},
        {"element", cp1251("<Тетрис>"), "&lt;Тетрис&gt;"},
        {"ampersand", "a&b", "a&amp;b"},
        {"quotes", "\"'", "&quot;&#39;"},
        {"line feed inside a name", "a\nb", "a\uFFFDb"},
    };
    for (const auto& row : cases) {
        // A fresh string for each row, since the function appends.
        std::string html;
        append_html_escaped_cp1251(html, row.text);
        EXPECT_EQ(html, row.html) << row.name;
    }
}

}  // namespace
}  // namespace zorvan::report
