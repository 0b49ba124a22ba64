#include "file_filter.h"

#include <vector>

#include "fltk_text.h"

namespace forms::fltk {

namespace {

std::vector<std::string> split_patterns(const std::string& patterns) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : patterns + ';') {
        if (c != ';') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t skip) {
    std::string list;
    for (const std::string& part : parts) {
        if (!list.empty()) list += ',';
        list += part.substr(skip);
    }
    return list;
}

std::string fltk_patterns(const std::vector<std::string>& parts) {
    if (parts.size() == 1) return parts.front();
    bool all_extensions = true;
    for (const std::string& part : parts) all_extensions = all_extensions && part.starts_with("*.");
    std::string braced = all_extensions ? "*.{" : "{";
    braced += joined(parts, all_extensions ? 2 : 0);
    braced += '}';
    return braced;
}

}  // namespace

std::string fltk_filter(const FileFilter& filter) {
    std::vector<std::string> parts = split_patterns(value_text(filter.patterns));
    if (parts.empty()) return {};
    return value_text(filter.description) + '\t' + fltk_patterns(parts);
}

}  // namespace forms::fltk
