#pragma once
// Numbers as the record files and the command lines write them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

// Blanks, tabs and line feeds are skipped wherever they stand; then an optional
// sign, digits, one "." with digits, an optional exponent (E, sign, digits).
// "&H..." and "&O..." read hexadecimal and octal. No leading number gives 0.
double leading_number_value(std::string_view text);

// Nearest whole number, an exact half to the even neighbour.
double whole_number(double value);

// The whole number of value as an integer when it lies in [min, max];
// empty for values outside it and for NaN and infinities.
std::optional<std::int64_t> whole_number_in(double value, std::int64_t min, std::int64_t max);

std::string plain_number_text(std::int64_t n);   // "7", "-3"
std::string signed_number_text(std::int64_t n);  // " 7", "-3", " 0"

}  // namespace zorvan
