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

    void add(int computer) { words_[computer / 64] |= bit(computer); }
    bool contains(int computer) const { return (words_[computer / 64] & bit(computer)) != 0; }
    int count() const {
        int count = 0;
        for (std::uint64_t word : words_) count += std::popcount(word);
        return count;
    }
    // The smallest member from `computer` on, or kEnd when there is none.
    int next(int computer) const {
        for (int word = computer / 64; word < 4 && computer < kEnd; ++word, computer = word * 64) {
            const std::uint64_t rest = words_[word] >> (computer % 64);
            if (rest != 0) return computer + std::countr_zero(rest);
        }
        return kEnd;
    }
    // The smallest number from `computer` on that is no member, or kEnd.
    int next_absent(int computer) const {
        for (int word = computer / 64; word < 4 && computer < kEnd; ++word, computer = word * 64) {
            const std::uint64_t rest = ~words_[word] >> (computer % 64);
            if (rest != 0) return computer + std::countr_zero(rest);
        }
        return kEnd;
    }
    bool operator==(const ComputerSet&) const = default;

  private:
    static std::uint64_t bit(int computer) { return std::uint64_t{1} << (computer % 64); }
    std::array<std::uint64_t, 4> words_{};
};

}  // namespace zorvan::report
