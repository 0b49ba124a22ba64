#pragma once
// Counting the lines of a findings file that equal a name, for the search by
// name over a whole room. Lines follow the same rules as zorvan::LineReader
// (a line ends at CR LF or a lone CR; a lone LF stays inside the line; the end
// of the file ends a last line), but a line that lies wholly inside the read
// block is compared where it lies instead of being copied out first.
#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::server {

class EqualLineCounter {
  public:
    explicit EqualLineCounter(std::size_t block_size = 64 * 1024) : block_(block_size) {}

    // Lines of `in` equal to `name` (letter case and blanks count), up to the
    // end of the stream or its first read error.
    long long count(std::istream& in, std::string_view name);

    // The same for the file at `path`; empty when it is no plain file now or
    // cannot be opened.
    std::optional<long long> count_in_file(const std::filesystem::path& path,
                                           std::string_view name);

  private:
    // Counts the lines that end inside block[0, size); keeps the unended rest.
    long long count_block(std::size_t size, std::string_view name);

    std::vector<char> block_;
    std::string carry_;     // the begun line that the next block continues
    bool skip_lf_ = false;  // the last block ended in CR: an LF next is its partner
};

}  // namespace zorvan::server
