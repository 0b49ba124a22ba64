#include "zorvan/line_search.h"

#include <array>
#include <bit>
#include <cstdint>

#include "byte_chunks.h"
#include "wide_places.h"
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
// `Ends` says how a byte is matched in both cases.
template <class Ends>
class FoldedNeedle {
  public:
    explicit FoldedNeedle(std::string_view lower_text)
        : text_(lower_text),
          fold_(lower_case_table()),
          first_(static_cast<unsigned char>(lower_text.front())),
          last_(static_cast<unsigned char>(lower_text.back())) {}

    std::size_t size() const { return text_.size(); }
    ChunkMask places(Chunk firsts, Chunk lasts) const {
        return first_.at(firsts) & last_.at(lasts);
    }
    const Ends& first() const { return first_; }
    const Ends& last() const { return last_; }
    bool stands_at(const char* at) const { return letters_stand_at(at, 0, text_.size()); }
    // At a place, where places() matched the first and last letters exactly.
    bool stands_between_ends_at(const char* at) const {
        return letters_stand_at(at, 1, text_.size() - 1);
    }

  private:
    // The text's letters [from, to) folded at their positions from `at`.
    bool letters_stand_at(const char* at, std::size_t from, std::size_t to) const {
        for (std::size_t i = from; i < to; ++i) {
            if (fold_[static_cast<unsigned char>(at[i])] != static_cast<unsigned char>(text_[i])) {
                return false;
            }
        }
        return true;
    }

    std::string_view text_;
    const CaseTable& fold_;
    Ends first_, last_;
};

// A small letter and its capital, compared one at a time.
class EitherCase {
  public:
    explicit EitherCase(unsigned char small)
        : small_(chunk_of(small)), capital_(chunk_of(capital_table()[small])) {}
    ChunkMask at(Chunk bytes) const { return (bytes == small_) | (bytes == capital_); }

  private:
    Chunk small_, capital_;
};

// A byte whose capital differs from it in one bit that the small letter has
// set (every Latin and almost every Cyrillic letter, and every other byte):
// that bit set in both, they are one value, and one comparison finds both.
class OneBitCase {
  public:
    static bool suits(unsigned char small) {
        const unsigned bits = small ^ capital_table()[small];
        return (bits & (bits - 1)) == 0 && (small & bits) == bits;
    }
    explicit OneBitCase(unsigned char small)
        : bit_byte_(static_cast<unsigned char>(small ^ capital_table()[small])),
          small_byte_(small),
          bit_(chunk_of(bit_byte_)),
          small_(chunk_of(small)) {}
    ChunkMask at(Chunk bytes) const { return (bytes | bit_) == small_; }
    unsigned char bit() const { return bit_byte_; }
    unsigned char small() const { return small_byte_; }

  private:
    unsigned char bit_byte_, small_byte_;
    Chunk bit_, small_;
};

constexpr std::size_t kSpan = 4 * kChunkSize;

// The first start position from `pos` on, a span of four chunks at a time,
// where the needle's first and last bytes stand at its distance; where none
// stands in the spans before `starts_end`, the start of the first that does
// not fit.
template <class Needle>
std::size_t next_place(const Needle& needle, const char* data, std::size_t pos,
                       std::size_t starts_end) {
    const std::size_t size = needle.size();
    const auto places_at = [&](std::size_t at) {
        return needle.places(load_chunk(data + at), load_chunk(data + at + size - 1));
    };
    for (; pos + kSpan <= starts_end; pos += kSpan) {
        const ChunkMask places[] = {places_at(pos), places_at(pos + kChunkSize),
                                    places_at(pos + 2 * kChunkSize),
                                    places_at(pos + 3 * kChunkSize)};
        if (!any_set(places[0] | places[1] | places[2] | places[3])) continue;
        std::uint64_t lanes = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            lanes |= std::uint64_t{lanes_set(places[i])} << (i * kChunkSize);
        }
        return pos + static_cast<std::size_t>(std::countr_zero(lanes));
    }
    return pos;
}

// The same with the processor's widest vectors, where it has wider ones.
std::size_t next_place(const FoldedNeedle<OneBitCase>& needle, const char* data, std::size_t pos,
                       std::size_t starts_end) {
    static const WidePlace wide = wide_place();
    if (wide == nullptr) return next_place<FoldedNeedle<OneBitCase>>(needle, data, pos, starts_end);
    const OneBitEnds ends{needle.first().bit(), needle.first().small(), needle.last().bit(),
                          needle.last().small(), needle.size()};
    return wide(data, pos, starts_end, ends);
}

// The first position from `pos` on where the folded needle stands in
// `bytes`, npos when there is none: the places of its first and last letters
// found a span at a time, then what is left too short for a span a chunk at
// a time.
template <class Needle>
std::size_t find_folded(std::string_view bytes, const Needle& needle, std::size_t pos) {
    const std::size_t size = needle.size();
    if (pos > bytes.size() || size > bytes.size() - pos) return kNone;
    const char* const data = bytes.data();
    const std::size_t starts_end = bytes.size() - size + 1;  // one past the last start
    for (;;) {
        pos = next_place(needle, data, pos, starts_end);
        if (pos + kSpan > starts_end) break;  // (a place there is found again below)
        if (needle.stands_between_ends_at(data + pos)) return pos;
        ++pos;
    }
    for (; pos + kChunkSize <= starts_end; pos += kChunkSize) {
        const ChunkMask places =
            needle.places(load_chunk(data + pos), load_chunk(data + pos + size - 1));
        const std::size_t found = find_in_chunk(data, pos, places, needle);
        if (found != kNone) return found;
    }
    for (; pos < starts_end; ++pos) {
        if (needle.stands_at(data + pos)) return pos;
    }
    return kNone;
}

// One pass a chunk at a time from `start`, a line's start, over the places
// where the text's first and last letters stand and the CRs that end lines: a
// line is handed on at its end once the text was found in it, so a text in
// most lines costs no more than one in a few. A chunk with no place while no
// line holds the text is passed over unread; a line's start is then found
// back from the place.
template <class Needle>
void search_chunk_by_chunk(const Needle& needle, std::string_view lines, std::size_t start,
                           std::vector<std::string_view>& found) {
    const std::size_t size = needle.size();
    const char* const data = lines.data();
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
    std::size_t pos = start;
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

// Where the line that holds `at` begins, looking back no further than
// `start`, a line's start: right after the last CR before `at`. The chunk
// before `at` is looked at whole, so a line's start near the place costs one
// look and no walk.
std::size_t line_start_back(const char* data, std::size_t start, std::size_t at) {
    std::size_t begin = at;
    if (at >= kChunkSize) {
        const std::size_t base = at - kChunkSize;
        unsigned crs = lanes_set(load_chunk(data + base) == chunk_of('\r'));
        if (start > base) crs &= ~0u << (start - base);  // none before `start`
        if (crs != 0) return base + static_cast<std::size_t>(std::bit_width(crs));
        if (start >= base) return start;
        begin = base;
    }
    while (begin > start && data[begin - 1] != '\r') --begin;
    return begin;
}

// Each place where the text stands hands on its line, found back to the CR
// before it and on to the CR after it, and the search goes on after that
// line: no CR between the lines found is looked at. Where the lines found
// come thicker than one in kDenseBytes, the rest of the run is read chunk by
// chunk instead, which costs less than a leap per line.
template <class Needle>
void search_lines(const Needle& needle, std::string_view lines,
                  std::vector<std::string_view>& found) {
    constexpr std::size_t kDenseBytes = 128, kDenseAfter = 16;
    const char* const data = lines.data();
    const std::size_t found_before = found.size();
    std::size_t start = 0;  // a line's start, the first one the search has not handed on
    for (std::size_t at = 0; (at = find_folded(lines, needle, at)) != kNone;) {
        std::size_t begin = line_start_back(data, start, at);
        if (begin > start && data[begin] == '\n') ++begin;  // a CR LF's partner
        if (begin > at) {  // the text began with that LF, which is in no line
            ++at;
            continue;
        }
        // The text holds no CR, so its line's CR comes after the whole text.
        const LineBounds bounds = line_end(lines, at + needle.size());
        found.emplace_back(data + begin, bounds.end - begin);
        start = at = bounds.next;
        const std::size_t lines_found = found.size() - found_before;
        if (lines_found >= kDenseAfter && lines_found * kDenseBytes > start) {
            return search_chunk_by_chunk(needle, lines, start, found);
        }
    }
}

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

// First and last letters whose two cases differ in one bit are each looked
// for in one comparison.
void LinesContaining::search(std::string_view lines, std::vector<std::string_view>& found) const {
    if (lower_text_.empty()) return split_lines(lines, found);
    if (lower_text_.find('\r') != kNone) return;  // no line holds a CR
    const auto first = static_cast<unsigned char>(lower_text_.front());
    const auto last = static_cast<unsigned char>(lower_text_.back());
    if (OneBitCase::suits(first) && OneBitCase::suits(last)) {
        return search_lines(FoldedNeedle<OneBitCase>(lower_text_), lines, found);
    }
    search_lines(FoldedNeedle<EitherCase>(lower_text_), lines, found);
}

}  // namespace zorvan
