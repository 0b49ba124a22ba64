// leading_number_value against a plain reading: the skipped characters
// dropped, then strtod (C locale) on the longest prefix the rule accepts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "zorvan/numbers.h"

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string without_skipped(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') kept += c;
    }
    return kept;
}

std::size_t digits_from(const std::string& text, std::size_t pos) {
    while (pos < text.size() && is_digit(text[pos])) ++pos;
    return pos;
}

// sign? digits? ("." digits?)? with at least one digit, then (E sign? digits)?
std::string decimal_prefix(const std::string& text) {
    std::size_t pos = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    const std::size_t first_digit = pos;
    pos = digits_from(text, pos);
    bool any_digit = pos > first_digit;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = pos + 1;
        pos = digits_from(text, fraction);
        any_digit = any_digit || pos > fraction;
    }
    if (!any_digit) return "";
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t end = digits_from(text, exponent);
        if (end > exponent) pos = end;
    }
    return text.substr(0, pos);
}

bool is_digit_in(char c, int base) {
    const int value = is_digit(c)                              ? c - '0'
                      : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                               : 99;
    return value < base;
}

// Hexadecimal through strtod's own "0x" form; octal by place values, exact for
// the 17 digits a double holds, close beyond.
double reference_whole(const std::string& text, int base, bool& exact) {
    std::size_t end = 2;
    while (end < text.size() && is_digit_in(text[end], base)) ++end;
    const std::string digits = text.substr(2, end - 2);
    if (digits.empty()) return 0;
    if (base == 16) return std::strtod(("0x" + digits).c_str(), nullptr);
    long double value = 0;
    for (char c : digits) value = value * 8 + (c - '0');
    exact = digits.find_first_not_of('0') == std::string::npos ||
            digits.size() - digits.find_first_not_of('0') <= 17;
    return static_cast<double>(value);
}

double reference_value(std::string_view input, bool& exact) {
    const std::string text = without_skipped(input);
    exact = true;
    if (!text.empty() && text[0] == '&') {
        if (text.size() > 1 && (text[1] | 0x20) == 'h') return reference_whole(text, 16, exact);
        if (text.size() > 1 && (text[1] | 0x20) == 'o') return reference_whole(text, 8, exact);
        return 0;
    }
    const std::string prefix = decimal_prefix(text);
    return prefix.empty() ? 0 : std::strtod(prefix.c_str(), nullptr);
}

bool agree(double value, double reference, bool exact) {
    if (std::isnan(value) || std::isnan(reference)) return false;  // never produced
    if (value == reference) return true;
    if (exact) return false;
    if (std::isinf(value) || std::isinf(reference))
        return std::fabs(value) > 1e308 && std::fabs(reference) > 1e308;
    return std::fabs(value - reference) <= std::fabs(reference) * 1e-15;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool exact = true;
    const double reference = reference_value(text, exact);
    if (!agree(zorvan::leading_number_value(text), reference, exact)) std::abort();
    return 0;
}
