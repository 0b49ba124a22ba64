#include "source_pattern.h"

#include <string_view>

#include "path_names.h"
#include "zorvan/record_files.h"

namespace zorvan::collect {

namespace {

using Char = NativeText::value_type;

// The width a placeholder starting at `at` asks for (1 for {N}), or 0.
std::size_t placeholder_width(const NativeText& text, std::size_t at) {
    for (std::size_t width = 3; width >= 1; --width) {
        const std::size_t end = at + width + 1;
        if (end >= text.size() || text[at] != Char('{') || text[end] != Char('}')) continue;
        bool all_n = true;
        for (std::size_t i = at + 1; i < end; ++i) all_n = all_n && text[i] == Char('N');
        if (all_n) return width;
    }
    return 0;
}

NativeText number_text(int computer, std::size_t width) {
    NativeText digits;
    for (int rest = computer; rest > 0 || digits.empty(); rest /= 10)
        digits.insert(digits.begin(), static_cast<Char>('0' + rest % 10));
    if (digits.size() < width) digits.insert(digits.begin(), width - digits.size(), Char('0'));
    return digits;
}

}  // namespace

bool has_placeholder(const NativeText& pattern) {
    for (std::size_t at = 0; at < pattern.size(); ++at)
        if (placeholder_width(pattern, at) > 0) return true;
    return false;
}

NativeText source_text(const NativeText& pattern, int computer) {
    NativeText text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t width = placeholder_width(pattern, at);
        if (width == 0) {
            text += pattern[at];
            continue;
        }
        text += number_text(computer, width);
        at += width + 1;
    }
    return text;
}

std::filesystem::path source_path(const NativeText& pattern, int computer) {
    return absolute_path(std::filesystem::path(source_text(pattern, computer)));
}

int own_findings_number(const std::filesystem::path& source, const std::filesystem::path& folder) {
    const std::filesystem::path normal = source.lexically_normal();
    if (!same_path_name(normal.parent_path(), folder.lexically_normal())) return 0;
    for (int computer = 1; computer <= 255; ++computer) {
        const std::filesystem::path own = computer_findings_path(folder, computer).filename();
        if (same_path_name(normal.filename(), own)) return computer;
    }
    return 0;
}

}  // namespace zorvan::collect
