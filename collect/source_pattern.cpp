#include "source_pattern.h"

#include <string_view>
#include <vector>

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

bool is_separator(Char c) {
    return c == Char('/') || c == Path::kSeparator;
}

// The names of a path, "." left out and ".." taking the name before it away.
std::vector<NativeText> names_of(const NativeText& path) {
    std::vector<NativeText> names;
    NativeText name;
    for (std::size_t at = 0; at <= path.size(); ++at) {
        if (at < path.size() && !is_separator(path[at])) {
            name += path[at];
            continue;
        }
        if (name == NativeText(1, Char('.')) || name.empty()) {
        } else if (name == NativeText(2, Char('.'))) {
            if (!names.empty()) names.pop_back();
        } else {
            names.push_back(name);
        }
        name.clear();
    }
    return names;
}

bool same_names(const std::vector<NativeText>& a, const std::vector<NativeText>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same_path_name(a[i], b[i])) return false;
    return true;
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

Path source_path(const NativeText& pattern, int computer) {
    return absolute_path(Path(source_text(pattern, computer)));
}

int own_findings_number(const Path& source, const Path& folder) {
    std::vector<NativeText> names = names_of(source.native());
    if (names.empty()) return 0;
    const NativeText file = names.back();
    names.pop_back();
    if (!same_names(names, names_of(folder.native()))) return 0;
    for (int computer = 1; computer <= 255; ++computer) {
        const std::vector<NativeText> own =
            names_of(computer_findings_path(folder, computer).native());
        if (same_path_name(file, own.back())) return computer;
    }
    return 0;
}

}  // namespace zorvan::collect
