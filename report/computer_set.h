#pragma once
// A set of computer numbers 1 to 255 as four 64-bit words: counted and walked
// a word at a time rather than number by number.
#include <array>
#include <bit>
#include <cstdint>

namespace zorvan::report {

class ComputerSet {
  public:
    static constexpr int kEnd = 256;  // one past the last number a set can hold
    static constexpr int kWords = kEnd / 64;

    void add(int computer) { words_[computer / 64] |= bit(computer); }
    int count() const {
        int count = 0;
        for (std::uint64_t word : words_) count += std::popcount(word);
        return count;
    }
    // Members 64 * index to 64 * index + 63 as the bits of one number, the
    // lowest for the first (index 0 to kWords - 1).
    std::uint64_t word(int index) const { return words_[index]; }
    bool operator==(const ComputerSet&) const = default;

  private:
    static std::uint64_t bit(int computer) { return std::uint64_t{1} << (computer % 64); }
    std::array<std::uint64_t, kWords> words_{};
};

}  // namespace zorvan::report
