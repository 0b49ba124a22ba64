#include "zorvan/cp1251.h"

#include <gtest/gtest.h>

#include "zorvan/text_rules.h"

namespace zorvan {
namespace {

std::string every_byte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    const std::string bytes = every_byte();
    EXPECT_EQ(utf8_to_cp1251(cp1251_to_utf8(bytes)), bytes);
    EXPECT_EQ(utf16_to_cp1251(cp1251_to_utf16(bytes)), bytes);
    EXPECT_EQ(cp1251_to_utf16("\x98"), u"\u0098") << "the unassigned byte";
}

TEST(Cp1251, ConvertsCyrillicAndSigns) {
    EXPECT_EQ(cp1251("Искать"), "\xC8\xF1\xEA\xE0\xF2\xFC");
    EXPECT_EQ(cp1251_to_utf8("\xA8\xB8\xB9"), "Ёё№");
    EXPECT_EQ(cp1251_to_utf16("\x80\x88\xA5\xB4"), u"Ђ€Ґґ");
    EXPECT_EQ(cp1251(u"ЉЏ»"), "\x8A\x8F\xBB");
}

TEST(Cp1251, RefusesWhatTheCodePageCannotHold) {
    struct Case {
        const char* name;
        std::string_view utf8;
    };
    const Case cases[] = {
        {"Chinese", "a中"},
        {"emoji", "\xF0\x9F\x98\x80"},
        {"Latin-1 letter", "é"},
        {"lone continuation", "\x80"},
        {"truncated sequence", "\xD0"},
        {"overlong slash", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8_to_cp1251(c.utf8), std::nullopt);
    }
    EXPECT_EQ(utf16_to_cp1251(u"\xD800"), std::nullopt) << "unpaired surrogate";
    EXPECT_EQ(cp1251("a中b"), "a?b");
    EXPECT_EQ(cp1251(u"x\U0001F600y"), "x?y") << "a surrogate pair is one character";
}

bool is_capital(char16_t c) {
    return (c >= 0x0400 && c <= 0x042F) || c == 0x0490;
}
char16_t small_of(char16_t c) {
    return c == 0x0490 ? 0x0491 : c < 0x0410 ? c + 0x50 : c + 0x20;
}

TEST(LowerCase, FoldsEveryCapitalOfTheCodePage) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const char16_t code = cp1251_to_utf16(byte)[0];
        char16_t expected = code;
        if (code >= u'A' && code <= u'Z') expected = code + 0x20;
        if (is_capital(code)) expected = small_of(code);
        EXPECT_EQ(cp1251_to_utf16(lower_case(byte))[0], expected) << "byte " << b;
    }
}

TEST(LowerCase, FoldsWholeTexts) {
    EXPECT_EQ(lower_case(cp1251("DOOM Ёлка ЇЎЃ 7!")), cp1251("doom ёлка їўѓ 7!"));
    EXPECT_EQ(lower_case(std::string_view("")), "");
}

}  // namespace
}  // namespace zorvan
