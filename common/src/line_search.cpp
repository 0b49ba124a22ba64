#include "zorvan/line_search.h"

#include <array>
#include <bit>

#include "byte_chunks.h"
#include "zorvan/line_blocks.h"
#include "zorvan/text_rules.h"

namespace zorvan {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The first of the start positions marked in `places` (bit k: position pos + k)
// where the needle stands in full; npos when it stands at none of them.
template <class Needle>
std::size_t find_in_chunk(const char* data, std::size_t pos, ChunkMask places,
                          const Needle& needle) {
    for (unsigned lanes = lanes_set(places); lanes != 0; lanes &= lanes - 1) {
        const std::size_t at = pos + static_cast<std::size_t>(std::countr_zero(lanes));
        if (needle.stands_at(data + at)) return at;
    }
    return std::string_view::npos;
}

// Scans two chunks of start positions at a time; only the places where the
// needle's first and last bytes both stand are compared in full.
template <class Needle>
std::size_t find_needle(std::string_view bytes, const Needle& needle, std::size_t pos) {
    const std::size_t size = needle.size();
    if (pos > bytes.size() || size > bytes.size() - pos) return kNone;
    const char* const data = bytes.data();
    const std::size_t starts_end = bytes.size() - size + 1;  // one past the last start
    const auto places_at = [&](std::size_t at) {
        return needle.places(load_chunk(data + at), load_chunk(data + at + size - 1));
    };
    for (; pos + 2 * kChunkSize <= starts_end; pos += 2 * kChunkSize) {
        const ChunkMask first = places_at(pos), second = places_at(pos + kChunkSize);
        if (!any_set(first | second)) continue;
        for (const auto& [at, places] : {std::pair{pos, first}, {pos + kChunkSize, second}}) {
            const std::size_t found = find_in_chunk(data, at, places, needle);
            if (found != kNone) return found;
        }
    }
    for (; pos < starts_end; ++pos) {
        if (needle.stands_at(data + pos)) return pos;
    }
    return kNone;
}

class ExactNeedle {
  public:
    explicit ExactNeedle(std::string_view text)
        : text_(text),
          first_(chunk_of(static_cast<unsigned char>(text.front()))),
          last_(chunk_of(static_cast<unsigned char>(text.back()))) {}

    std::size_t size() const { return text_.size(); }
    ChunkMask places(Chunk firsts, Chunk lasts) const {
        return (firsts == first_) & (lasts == last_);
    }
    bool stands_at(const char* at) const {
        return std::memcmp(at, text_.data(), text_.size()) == 0;
    }

  private:
    std::string_view text_;
    Chunk first_, last_;
};

// For each small letter its capital, for every other byte the byte itself.
const CaseTable& capital_table() {
    static const CaseTable table = [] {
        CaseTable capital{};
        for (int byte = 0; byte < 256; ++byte) capital[byte] = static_cast<unsigned char>(byte);
        for (int byte = 0; byte < 256; ++byte) {
            const unsigned char small = lower_case_table()[byte];
            if (small != byte) capital[small] = static_cast<unsigned char>(byte);
        }
        return capital;
    }();
    return table;
}

// A text in lower case, found in bytes of any letter case: its first and last
// bytes are looked for in both cases, so no folded copy of the bytes is made.
class FoldedNeedle {
  public:
    explicit FoldedNeedle(std::string_view lower_text)
        : text_(lower_text),
          fold_(lower_case_table()),
          first_(both_cases(lower_text.front())),
          last_(both_cases(lower_text.back())) {}

    std::size_t size() const { return text_.size(); }
    ChunkMask places(Chunk firsts, Chunk lasts) const {
        return ((firsts == first_[0]) | (firsts == first_[1])) &
               ((lasts == last_[0]) | (lasts == last_[1]));
    }
    bool stands_at(const char* at) const {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (fold_[static_cast<unsigned char>(at[i])] != static_cast<unsigned char>(text_[i])) {
                return false;
            }
        }
        return true;
    }

  private:
    static std::array<Chunk, 2> both_cases(char small) {
        const auto byte = static_cast<unsigned char>(small);
        return {chunk_of(byte), chunk_of(capital_table()[byte])};
    }

    std::string_view text_;
    const CaseTable& fold_;
    std::array<Chunk, 2> first_, last_;
};

long long count_empty_lines(std::string_view lines) {
    long long count = 0;
    while (!lines.empty()) count += take_line(lines).empty();
    return count;
}

}  // namespace

std::size_t find_bytes(std::string_view bytes, std::string_view needle, std::size_t from) {
    if (needle.empty()) return from <= bytes.size() ? from : kNone;
    if (needle.size() == 1) return bytes.find(needle.front(), from);  // memchr
    return find_needle(bytes, ExactNeedle(needle), from);
}

// A line never holds a CR, so a name with one equals no line.
long long count_equal_lines(std::string_view lines, std::string_view name) {
    if (name.empty()) return count_empty_lines(lines);
    if (name.find('\r') != kNone) return 0;
    long long count = 0;
    for (std::size_t pos = 0; (pos = find_bytes(lines, name, pos)) != kNone;) {
        const std::size_t end = pos + name.size();
        if (starts_line(lines, pos) && ends_line(lines, end)) {
            ++count;
            pos = end + 1;
        } else {
            ++pos;
        }
    }
    return count;
}

LinesContaining::LinesContaining(std::string_view text) : lower_text_(lower_case(text)) {}

// One pass a chunk at a time over the places where the text's first and
// last letters stand and the CRs that end lines: a line is handed on at its
// end once the text was found in it, so a text in most lines costs no more
// than one in a few. While no line holds the text, a chunk with no such place
// is passed over unread; a line's start is then found back from the place.
void LinesContaining::search(std::string_view lines, std::vector<std::string_view>& found) const {
    if (lower_text_.empty()) return split_lines(lines, found);
    if (lower_text_.find('\r') != kNone) return;  // no line holds a CR
    const FoldedNeedle needle(lower_text_);
    const std::size_t size = needle.size();
    const char* const data = lines.data();
    // A line's start: that of the line being read, or of one before it when
    // chunks were passed over since.
    std::size_t start = 0;
    bool passed_over = false;  // chunks were passed over since `start` was found
    bool holds = false;        // the text stands in the line being read
    const auto at_cr = [&](std::size_t cr) {
        if (holds) found.emplace_back(data + start, cr - start);
        holds = passed_over = false;
        start = after_terminator(lines, cr);
    };
    const auto at_place = [&](std::size_t at) {
        // Before `start`: the LF of the CR LF just read, which is in no line.
        if (holds || at < start || !needle.stands_at(data + at)) return;
        if (passed_over) {  // the line's start lies back from here
            std::size_t begin = at;
            while (begin > start && data[begin - 1] != '\r') --begin;
            if (begin > start && data[begin] == '\n') ++begin;  // a CR LF's partner
            if (begin > at) return;  // the text began with that LF, which is in no line
            start = begin;
            passed_over = false;
        }
        holds = true;
    };
    const Chunk crs = chunk_of('\r');
    std::size_t pos = 0;
    // Chunks whose every start position leaves room for the whole text.
    for (; lines.size() >= size && pos + kChunkSize <= lines.size() - size + 1; pos += kChunkSize) {
        const Chunk bytes = load_chunk(data + pos);
        const ChunkMask places = needle.places(bytes, load_chunk(data + pos + size - 1));
        if (!holds && !any_set(places)) {
            passed_over = true;
            continue;
        }
        // In lane order; while the line holds the text, only its CR matters.
        const unsigned cr_lanes = lanes_set(bytes == crs), place_lanes = lanes_set(places);
        for (unsigned after = 0;;) {
            const unsigned lanes = (cr_lanes | (holds ? 0u : place_lanes)) >> after;
            if (lanes == 0) break;
            const auto lane = after + static_cast<unsigned>(std::countr_zero(lanes));
            if ((cr_lanes >> lane & 1u) != 0) {
                at_cr(pos + lane);
            } else {
                at_place(pos + lane);
            }
            after = lane + 1;
        }
    }
    for (; pos < lines.size(); ++pos) {
        if (data[pos] == '\r') {
            at_cr(pos);
        } else if (pos + size <= lines.size()) {
            at_place(pos);
        }
    }
    if (holds) found.push_back(lines.substr(start));  // the file's last line, unended
}

}  // namespace zorvan
