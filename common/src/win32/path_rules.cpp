#include "win32/path_rules.h"

namespace zorvan::win32 {

namespace {

constexpr std::string_view kLongPrefix = "\\\\?\\";
constexpr std::string_view kLongNetworkPrefix = "\\\\?\\UNC\\";

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

bool starts_with_drive(std::string_view text) {
    return text.size() >= 2 && is_letter(text[0]) && text[1] == ':';
}

bool equal_ignoring_case(std::string_view text, std::string_view upper_word) {
    if (text.size() != upper_word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (upper(text[i]) != upper_word[i]) return false;
    }
    return true;
}

// The stem Windows compares with the device names: up to the first dot,
// trailing blanks dropped ("nul .txt" opens NUL too).
std::string_view device_stem(std::string_view last_part) {
    std::string_view stem = last_part.substr(0, last_part.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    return stem;
}

bool is_device_stem(std::string_view stem) {
    for (std::string_view name : {"CON", "PRN", "AUX", "NUL"}) {
        if (equal_ignoring_case(stem, name)) return true;
    }
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9') return false;
    return equal_ignoring_case(stem.substr(0, 3), "COM") ||
           equal_ignoring_case(stem.substr(0, 3), "LPT");
}

}  // namespace

std::size_t drive_part_length(std::string_view path) {
    if (path.starts_with(kLongNetworkPrefix)) return kLongNetworkPrefix.size();
    if (path.starts_with(kLongPrefix)) {
        const std::string_view rest = path.substr(kLongPrefix.size());
        return kLongPrefix.size() + (starts_with_drive(rest) ? 2 : 0);
    }
    return starts_with_drive(path) ? 2 : 0;
}

char drive_letter(std::string_view path) {
    if (path.starts_with(kLongPrefix)) path.remove_prefix(kLongPrefix.size());
    return starts_with_drive(path) ? upper(path[0]) : '\0';
}

bool holds_forbidden_character(std::string_view path) {
    for (char c : path.substr(drive_part_length(path))) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || std::string_view("<>\"|?*").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool names_device(std::string_view path) {
    const std::string_view after_drive = path.substr(drive_part_length(path));
    const std::size_t separator = after_drive.find_last_of("\\/");
    const std::string_view last_part =
        separator == std::string_view::npos ? after_drive : after_drive.substr(separator + 1);
    return is_device_stem(device_stem(last_part));
}

bool ends_in_separator(std::string_view path) {
    return !path.empty() && is_separator(path.back());
}

}  // namespace zorvan::win32
