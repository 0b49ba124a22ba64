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

// The characters that would steer the brace notation are quoted; in a name
// taken as it is, the wildcards too.
enum class Wildcards { Kept, Quoted };
std::string quoted(const std::string& pattern, Wildcards wildcards) {
    const std::string steering = wildcards == Wildcards::Kept ? ",|{}\\" : ",|{}\\*?[]";
    std::string matching;
    for (char c : pattern) {
        if (steering.find(c) != std::string::npos) matching += '\\';
        matching += c;
    }
    return matching;
}

}  // namespace

std::string shown_filter(const FileFilter& filter) {
    std::string shown = value_text(filter.description);
    const std::vector<std::string> parts = split_patterns(value_text(filter.patterns));
    if (parts.empty()) return shown;
    shown += " (";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) shown += "; ";
        shown += parts[i];
    }
    return shown + ')';
}

std::string matching_pattern(const FileFilter& filter) {
    return matching_pattern(filter, {});
}

std::string matching_pattern(const FileFilter& filter, const std::vector<std::string>& names) {
    const std::vector<std::string> parts = split_patterns(value_text(filter.patterns));
    if (parts.empty()) return "*";
    std::vector<std::string> choices;
    for (const std::string& part : parts) choices.push_back(quoted(part, Wildcards::Kept));
    for (const std::string& name : names) choices.push_back(quoted(name, Wildcards::Quoted));
    std::string pattern = "{";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) pattern += ',';
        pattern += choices[i];
    }
    return pattern + '}';
}

}  // namespace forms::fltk
