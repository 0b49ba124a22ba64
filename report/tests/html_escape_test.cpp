#include "html_escape.h"

#include <gtest/gtest.h>

namespace zorvan::report {
namespace {

TEST(HtmlEscape, EveryMarkupCharacterBecomesText) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view html;
    } cases[] = {
        {"plain Cyrillic", "Тетрис", "Тетрис"},
        {"element", "<script>", "&lt;script&gt;"},
        {"ampersand", "a&b", "a&amp;b"},
        {"quotes", "\"'", "&quot;&#39;"},
        {"line feed inside a name", "a\nb", "a\uFFFDb"},
    };
    for (const auto& row : cases) {
        std::string html;
        append_html_escaped(html, row.text);
        EXPECT_EQ(html, row.html) << row.name;
    }
}

}  // namespace
}  // namespace zorvan::report
