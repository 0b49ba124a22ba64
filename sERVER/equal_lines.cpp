#include "equal_lines.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "zorvan/file_lookup.h"

namespace zorvan::server {

long long EqualLineCounter::count(std::istream& in, std::string_view name) {
    carry_.clear();
    skip_lf_ = false;
    long long hits = 0;
    while (in) {
        in.read(block_.data(), static_cast<std::streamsize>(block_.size()));
        const auto size = static_cast<std::size_t>(in.gcount());
        if (size == 0) break;
        hits += count_block(size, name);
    }
    // The end of the file ends a last line, when one has begun.
    if (!carry_.empty() && carry_ == name) ++hits;
    return hits;
}

long long EqualLineCounter::count_block(std::size_t size, std::string_view name) {
    const char* const data = block_.data();
    std::size_t pos = 0;
    if (skip_lf_ && data[0] == '\n') pos = 1;
    skip_lf_ = false;
    long long hits = 0;
    while (pos < size) {
        const auto* cr = static_cast<const char*>(std::memchr(data + pos, '\r', size - pos));
        if (!cr) {
            carry_.append(data + pos, size - pos);
            return hits;
        }
        const std::string_view here(data + pos, static_cast<std::size_t>(cr - (data + pos)));
        if (carry_.empty()) {
            hits += here == name;
        } else {
            carry_.append(here);
            hits += carry_ == name;
            carry_.clear();
        }
        pos = static_cast<std::size_t>(cr - data) + 1;
        if (pos == size) {
            skip_lf_ = true;
        } else if (data[pos] == '\n') {
            ++pos;
        }
    }
    return hits;
}

std::optional<long long> EqualLineCounter::count_in_file(const std::filesystem::path& path,
                                                         std::string_view name) {
    // Opening a FIFO put in a findings file's place would wait forever.
    if (!file_lookup(path).found()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return count(in, name);
}

}  // namespace zorvan::server
