// Texts at the FLTK edge: labels, list entries, typed text and dialog filters.
#include <gtest/gtest.h>

#include <string>

#include "file_filter.h"
#include "fltk_text.h"
#include "zorvan/cp1251.h"

namespace {

using forms::fltk::edited_text;
using forms::fltk::fltk_filter;
using forms::fltk::label_text;
using forms::fltk::menu_text;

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

TEST(FltkText, FilterInFltkNotation) {
    struct Row {
        std::string patterns, filter;
    };
    const std::string programs = zorvan::cp1251("Файлы программ");
    const Row rows[] = {
        {"*.exe;*.bat;*.cmd", "Файлы программ\t*.{exe,bat,cmd}"},
        {"*.exe", "Файлы программ\t*.exe"},
        {"*.exe;;readme*", "Файлы программ\t{*.exe,readme*}"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(fltk_filter({programs, row.patterns}), row.filter) << row.patterns;
}

}  // namespace
