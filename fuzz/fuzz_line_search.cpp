// The whole-run searches against the line reader's lines compared one by one:
// equal lines counted, and lines holding a text with letter case ignored,
// for blocks of every size from 1 byte up.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "temp_file.h"
#include "zorvan/line_reader.h"
#include "zorvan/line_search.h"
#include "zorvan/text_rules.h"

namespace {

using Lines = std::vector<std::string>;

struct Input {
    std::size_t block_size;
    std::string text;  // the searched name or typed text
    std::string bytes;
};

// First byte: the block size; second: the text's length; then the text and the file.
Input split_input(const std::uint8_t* data, std::size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    if (size < 2) return {1, "", all};
    const std::size_t length = std::min<std::size_t>(data[1] % 24, size - 2);
    return {static_cast<std::size_t>(data[0] % 64 + 1), all.substr(2, length),
            all.substr(2 + length)};
}

Lines reader_lines(const zorvan::Path& path) {
    zorvan::LineReader reader(path);
    Lines lines;
    for (std::string line; reader.next(line);) lines.push_back(line);
    if (reader.failed()) std::abort();
    return lines;
}

std::vector<std::string> runs_of(const zorvan::Path& path, std::size_t block_size) {
    zorvan::LineBlocks blocks(block_size);
    if (!blocks.open(path)) std::abort();
    std::vector<std::string> runs;
    for (std::string_view lines; blocks.next(lines);) runs.emplace_back(lines);
    if (blocks.failed()) std::abort();
    return runs;
}

void check_equal_lines(const Lines& lines, const std::vector<std::string>& runs,
                       const std::string& name) {
    long long counted = 0;
    for (const std::string& run : runs) counted += zorvan::count_equal_lines(run, name);
    if (counted != std::count(lines.begin(), lines.end(), name)) std::abort();
}

void check_lines_containing(const Lines& lines, const std::vector<std::string>& runs,
                            const std::string& text) {
    Lines expected;
    const std::string lower_text = zorvan::lower_case(text);
    for (const std::string& line : lines) {
        if (zorvan::lower_case(line).find(lower_text) != std::string::npos)
            expected.push_back(line);
    }
    Lines found;
    zorvan::LinesContaining search(text);
    for (const std::string& run : runs) {
        std::vector<std::string_view> in_run;
        search.search(run, in_run);
        found.insert(found.end(), in_run.begin(), in_run.end());
    }
    if (found != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorvan::Path path = zorvan::fuzz::scratch_path("search");
    const Input input = split_input(data, size);
    zorvan::fuzz::write_bytes(path, input.bytes);
    const Lines lines = reader_lines(path);
    const std::vector<std::string> runs = runs_of(path, input.block_size);
    Lines run_lines;
    for (std::string run : runs) {
        std::string_view rest = run;
        while (!rest.empty()) run_lines.emplace_back(zorvan::take_line(rest));
    }
    if (run_lines != lines) std::abort();
    check_equal_lines(lines, runs, input.text);
    check_lines_containing(lines, runs, input.text);
    return 0;
}
