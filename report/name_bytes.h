#pragma once
// A name's bytes read a word at a time, without a loop over bytes or a call:
// the names of a games list are short, and a general routine's work on their
// last bytes costs more than the look-up around it.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zorvan::report {

// One to seven bytes in one number, all of them in it: two overlapping loads
// of four, or the first, middle and last byte.
inline std::uint64_t short_bytes(const char* at, std::size_t count) {
    if (count >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, at, 4);
        std::memcpy(&last, at + count - 4, 4);
        return (std::uint64_t{first} << 32) | last;
    }
    const auto byte = [at](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(at[i])};
    };
    return byte(0) << 16 | byte(count / 2) << 8 | byte(count - 1);
}

inline std::uint64_t word_at(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

// Whether the `count` bytes at `a` and at `b` are the same. The last word
// overlaps the one before it rather than reading past the names.
inline bool same_bytes(const char* a, const char* b, std::size_t count) {
    if (count < 8) return count == 0 || short_bytes(a, count) == short_bytes(b, count);
    for (std::size_t at = 0; at + 8 < count; at += 8)
        if (word_at(a + at) != word_at(b + at)) return false;
    return word_at(a + count - 8) == word_at(b + count - 8);
}

}  // namespace zorvan::report
