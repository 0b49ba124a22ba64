// Texts at the FLTK edge: labels, list entries, typed text and dialog filters.
#include <gtest/gtest.h>

#include <string>

#include "file_filter.h"
#include "fl_headers.h"
#include "fltk_text.h"
#include "zorvan/cp1251.h"

namespace forms::fltk {
namespace {

TEST(FltkText, LabelsBreakLinesAndShowEverySign) {
    struct Row {
        const char* name;
        std::string cp1251, label;
    };
    const Row rows[] = {
        {"cyrillic", zorvan::cp1251("Количество записей:  3"), "Количество записей:  3"},
        {"crlf", "a\r\nb", "a\nb"},
        {"lone breaks", "a\rb\nc", "a\nb\nc"},
        {"at sign", "@C1 mail@x", "@@C1 mail@@x"},
    };
    for (const Row& row : rows) EXPECT_EQ(label_text(row.cp1251), row.label) << row.name;
    EXPECT_EQ(menu_text("R&D @1/2"), "R&&D @@1/2");
}

TEST(FltkText, TypedTextComesBackInCodePage1251) {
    auto storable = edited_text("Дум 2");
    EXPECT_EQ(storable.text, zorvan::cp1251("Дум 2"));
    EXPECT_FALSE(storable.unstorable);

    auto unstorable = edited_text("a\u4e2db");  // a CJK sign between two letters
    EXPECT_EQ(unstorable.text, "a?b");
    EXPECT_TRUE(unstorable.unstorable);
}

TEST(FltkText, FilterShownAsReadAndMatchedInFltkNotation) {
    struct Row {
        std::string patterns, shown, matching;
    };
    const std::string programs = zorvan::cp1251("Файлы программ");
    const Row rows[] = {
        {"*.exe;*.bat;*.cmd", "Файлы программ (*.exe; *.bat; *.cmd)", "{*.exe,*.bat,*.cmd}"},
        {"*.exe", "Файлы программ (*.exe)", "{*.exe}"},
        {"*.exe;;a,b{c}", "Файлы программ (*.exe; a,b{c})", "{*.exe,a\\,b\\{c\\}}"},
        {"", "Файлы программ", "*"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(shown_filter({programs, row.patterns}), row.shown) << row.patterns;
        EXPECT_EQ(matching_pattern({programs, row.patterns}), row.matching) << row.patterns;
    }
    // FLTK's matching ignores letter case, as the Windows dialog does.
    const std::string pattern = matching_pattern({programs, "*.exe;*.bat;*.cmd"});
    EXPECT_TRUE(fl_filename_match("DOOM.EXE", pattern.c_str()));
    EXPECT_TRUE(fl_filename_match("start.Bat", pattern.c_str()));
    EXPECT_FALSE(fl_filename_match("readme.txt", pattern.c_str()));

    // A folder's program files are matched by name, each as it is.
    const std::string with_names =
        matching_pattern({programs, "*.exe;*.bat"}, {"doom", "a*b?", "x,{y}"});
    EXPECT_EQ(with_names, "{*.exe,*.bat,doom,a\\*b\\?,x\\,\\{y\\}}");
    for (const char* name : {"doom", "a*b?", "x,{y}", "run.EXE"})
        EXPECT_TRUE(fl_filename_match(name, with_names.c_str())) << name;
    for (const char* name : {"doom2", "aXbY", "x"})
        EXPECT_FALSE(fl_filename_match(name, with_names.c_str())) << name;
    EXPECT_EQ(matching_pattern({programs, ""}, {"doom"}), "*");
}

}  // namespace
}  // namespace forms::fltk
