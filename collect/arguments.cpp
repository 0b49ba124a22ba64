#include "arguments.h"

#include <cmath>

#include "zorvan/census_numbers.h"
#include "zorvan/native_path.h"
#include "zorvan/numbers.h"

namespace zorvan::collect {

namespace {

constexpr double kLongestTimeout = 24 * 60 * 60;

std::string usage() {
    return "вызов: Zorvan-Collect N ИСТОЧНИК [--timeout СЕКУНДЫ], например "
           "Zorvan-Collect 12 \\\\PC{NN}\\Zorvan\\result.zrx";
}

// An argument as code page 1251 text, for the number rules.
std::string argument_text(const NativeText& argument) {
    return shown_path(Path(argument));
}

bool is_timeout_option(const NativeText& argument) {
    const std::string_view option = "--timeout";
    return argument == NativeText(option.begin(), option.end());
}

std::optional<std::chrono::milliseconds> timeout_in(const NativeText& argument) {
    const double seconds = leading_number_value(argument_text(argument));
    if (!(seconds > 0 && seconds <= kLongestTimeout)) return std::nullopt;
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000)));
}

}  // namespace

std::variant<Request, std::string> read_request(const std::vector<NativeText>& arguments) {
    Request request;
    std::vector<NativeText> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!is_timeout_option(arguments[i])) {
            positional.push_back(arguments[i]);
            continue;
        }
        const auto timeout = i + 1 < arguments.size() ? timeout_in(arguments[++i]) : std::nullopt;
        if (!timeout)
            return std::string(
                "время ожидания (--timeout) должно быть числом секунд "
                "больше 0 и не больше 86400");
        request.timeout = *timeout;
    }
    if (positional.size() != 2) return usage();
    const auto count = computer_count_in(argument_text(positional[0]));
    if (!count) return std::string("число компьютеров должно быть целым от 0 до 255");
    request.computer_count = *count;
    request.source_pattern = positional[1];
    if (!has_placeholder(request.source_pattern))
        return "в пути " + utf8_path(Path(positional[1])) +
               " нет номера компьютера: {N}, {NN} или {NNN}";
    return request;
}

}  // namespace zorvan::collect
