#include "zorvan/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorvan {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ValueCase {
    const char* name;
    std::string_view text;
    double value;
};

TEST(LeadingNumberValue, ReadsTheLeadingNumber) {
    const ValueCase cases[] = {
        {"blank then digit", " 3", 3},
        {"digits then letters", "12abc", 12},
        {"blank between digits", "1 2", 12},
        {"tab and line feed between digits", "1\t2\n3", 123},
        {"blank after the sign", "- 4", -4},
        {"letters only", "abc", 0},
        {"empty text", "", 0},
        {"blanks only", "  \t\n", 0},
        {"negative", "-4", -4},
        {"plus sign", "+7", 7},
        {"decimal point", "2.5", 2.5},
        {"comma is no decimal point", "2,5", 2},
        {"second point ends the number", "1.2.3", 1.2},
        {"fraction without integer digits", ".5", 0.5},
        {"point without digits", ".", 0},
        {"sign without digits", "-", 0},
        {"two signs", "--3", 0},
        {"exponent", "1.5E3", 1500},
        {"small exponent letter", "2e2", 200},
        {"negative exponent", "25E-1", 2.5},
        {"exponent with plus and blanks", "1 E + 2", 100},
        {"exponent without digits", "7E", 7},
        {"exponent with sign only", "7e-x", 7},
        {"carriage return ends the number", "1\r2", 1},
        {"leading zeros", "007", 7},
        {"computer count", "12", 12},
        {"huge exponent", "1e400", kInf},
        {"huge negative", "-1e400", -kInf},
        {"large but finite", "-1e300", -1e300},
        {"tiny", "1e-400", 0},
        {"exponent beyond any long", "1e99999999999999999999999", kInf},
        {"hexadecimal", "&HFF", 255},
        {"hexadecimal small letters", "&hff", 255},
        {"hexadecimal after blanks", "  &H10", 16},
        {"hexadecimal stops at non-digit", "&H1G", 1},
        {"hexadecimal without digits", "&H", 0},
        {"octal", "&O17", 15},
        {"octal stops at 8", "&O178", 15},
        {"ampersand alone", "&12", 0},
        {"sign before ampersand", "-&H10", 0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leading_number_value(c.text), c.value) << c.text;
    }
}

TEST(LeadingNumberValue, ReadsLongDigitRunsWithoutLosingTheScale) {
    EXPECT_EQ(leading_number_value(std::string(400, '9')), kInf);
    EXPECT_DOUBLE_EQ(leading_number_value("0." + std::string(300, '0') + "1e301"), 1);
    EXPECT_EQ(leading_number_value("&H" + std::string(16, 'F')), 18446744073709551615.0);
    EXPECT_EQ(leading_number_value("&O1" + std::string(21, '7')), 18446744073709551615.0);
    EXPECT_EQ(leading_number_value("&H" + std::string(300, 'F')), kInf);
}

struct WholeCase {
    const char* name;
    double value;
    double whole;
};

TEST(WholeNumber, RoundsHalvesToEven) {
    const WholeCase cases[] = {
        {"half down to even", 2.5, 2},   {"half up to even", 3.5, 4},
        {"minus half to zero", -0.5, 0}, {"below half", 12.4, 12},
        {"above half", 12.6, 13},        {"negative half to even", -2.5, -2},
        {"whole stays", 7, 7},
    };
    for (const WholeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(whole_number(c.value), c.whole);
    }
    EXPECT_FALSE(std::signbit(whole_number(-0.5))) << "no minus zero";
}

TEST(WholeNumberIn, AnswersOnlyInsideTheRange) {
    struct Case {
        const char* name;
        double value;
        std::optional<std::int64_t> whole;
    };
    const Case cases[] = {
        {"inside", 12.4, 12},
        {"lowest", 0, 0},
        {"highest", 255, 255},
        {"rounds into range", 255.4, 255},
        {"rounds out of range", 255.5, std::nullopt},
        {"minus half rounds to zero", -0.5, 0},
        {"below", -1, std::nullopt},
        {"above", 256, std::nullopt},
        {"not a number", kNaN, std::nullopt},
        {"infinite", kInf, std::nullopt},
        {"minus infinite", -kInf, std::nullopt},
        {"beyond 64 bits", 1e300, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(whole_number_in(c.value, 0, 255), c.whole);
    }
}

TEST(WholeNumberIn, HandlesTheLimitsOf64Bits) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(whole_number_in(-9223372036854775808.0, kMin, kMax), kMin);
    EXPECT_EQ(whole_number_in(9223372036854775808.0, kMin, kMax), std::nullopt);
}

TEST(NumberText, PlainAndSigned) {
    EXPECT_EQ(plain_number_text(7), "7");
    EXPECT_EQ(plain_number_text(-3), "-3");
    EXPECT_EQ(plain_number_text(0), "0");
    EXPECT_EQ(signed_number_text(7), " 7");
    EXPECT_EQ(signed_number_text(-3), "-3");
    EXPECT_EQ(signed_number_text(0), " 0");
    EXPECT_EQ(signed_number_text(255), " 255");
}

}  // namespace
}  // namespace zorvan
