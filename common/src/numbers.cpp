#include "zorvan/numbers.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace zorvan {
namespace {

bool is_skipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The characters of a text with blanks, tabs and line feeds left out: the
// number rules read through them wherever they stand.
class Characters {
  public:
    explicit Characters(std::string_view text) : text_(text) { skip(); }
    bool at_end() const { return pos_ == text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    char take() {
        const char c = peek();
        ++pos_;
        skip();
        return c;
    }
    bool take_if(char a, char b = '\0') {
        if (at_end() || (peek() != a && (b == '\0' || peek() != b))) return false;
        take();
        return true;
    }

  private:
    void skip() {
        while (pos_ < text_.size() && is_skipped(text_[pos_])) ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

int digit_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 99;
}

std::string digits_in_base(Characters& chars, int base) {
    std::string digits;
    while (!chars.at_end() && digit_value(chars.peek()) < base) digits += chars.take();
    return digits;
}

// Four octal digits hold the same twelve bits as three hexadecimal ones.
std::string octal_as_hex(std::string octal) {
    octal.insert(0, (4 - octal.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < octal.size(); i += 4) {
        int bits = 0;
        for (std::size_t j = i; j < i + 4; ++j) bits = bits * 8 + (octal[j] - '0');
        for (int shift = 8; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[(bits >> shift) & 15];
    }
    return hex;
}

// The nearest double to a whole number in hexadecimal digits, however many.
double hex_value(const std::string& digits) {
    if (digits.empty()) return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::hex);
    return error == std::errc::result_out_of_range ? std::numeric_limits<double>::infinity()
                                                   : value;
}

// The exponent's digits, held to a size far beyond any double's range so that
// a long run of digits cannot overflow.
std::int64_t read_exponent(Characters& chars) {
    constexpr std::int64_t kBeyondAnyDouble = 1'000'000'000'000;
    const bool negative = chars.take_if('-');
    if (!negative) chars.take_if('+');
    std::int64_t exponent = 0;
    while (is_digit(chars.peek())) {
        exponent = std::min(exponent * 10 + (chars.take() - '0'), kBeyondAnyDouble);
    }
    return negative ? -exponent : exponent;
}

// A decimal number as digits with an optional fraction and exponent, written
// out in the plain form std::from_chars reads the same in every locale.
struct Decimal {
    bool negative = false;
    std::string digits;      // integer digits, then fraction digits
    std::int64_t point = 0;  // count of integer digits
    std::int64_t exponent = 0;

    double value() const {
        const std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) return 0.0;
        const std::int64_t scale = point - static_cast<std::int64_t>(first) + exponent;
        std::string text = "0.";
        text.append(digits, first);
        text += 'e';
        text += std::to_string(scale);
        double result = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        // Out of range: too large is infinite, too small is zero.
        if (error == std::errc::result_out_of_range)
            result = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -result : result;
    }
};

double read_decimal(Characters& chars) {
    Decimal number;
    number.negative = chars.take_if('-');
    if (!number.negative) chars.take_if('+');
    while (is_digit(chars.peek())) number.digits += chars.take();
    number.point = static_cast<std::int64_t>(number.digits.size());
    if (chars.take_if('.')) {
        while (is_digit(chars.peek())) number.digits += chars.take();
    }
    if (number.digits.empty()) return 0;
    if (chars.take_if('E', 'e')) number.exponent = read_exponent(chars);
    return number.value();
}

}  // namespace

double leading_number_value(std::string_view text) {
    Characters chars(text);
    if (chars.take_if('&')) {
        if (chars.take_if('H', 'h')) return hex_value(digits_in_base(chars, 16));
        if (chars.take_if('O', 'o')) return hex_value(octal_as_hex(digits_in_base(chars, 8)));
        return 0;
    }
    return read_decimal(chars);
}

double whole_number(double value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded + 0.0;  // -0.5 rounds to 0, not to minus zero
}

std::optional<std::int64_t> whole_number_in(double value, std::int64_t min, std::int64_t max) {
    const double rounded = whole_number(value);
    // Both limits are exact doubles; every double between them fits an int64.
    constexpr double kLowest = -9223372036854775808.0;
    constexpr double kBeyondHighest = 9223372036854775808.0;
    if (!(rounded >= kLowest && rounded < kBeyondHighest)) return std::nullopt;
    const auto whole = static_cast<std::int64_t>(rounded);
    if (whole < min || whole > max) return std::nullopt;
    return whole;
}

std::string plain_number_text(std::int64_t n) {
    return std::to_string(n);
}

std::string signed_number_text(std::int64_t n) {
    std::string text = n < 0 ? "" : " ";
    text += std::to_string(n);
    return text;
}

}  // namespace zorvan
