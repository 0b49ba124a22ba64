#pragma once
// Names numbered in the order they were first added, found again by their
// text. Open addressing over one array of small entries, with the names kept
// in one block of text: a look-up touches two places in memory, which keeps a
// room of 100,000 games as quick per line as one of 10,000.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan::report {

class NameIndex {
  public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    explicit NameIndex(std::size_t expected_names = 0);

    // The name's number, or kNone.
    std::size_t find(std::string_view name) const;
    // Each name's number (or kNone) into `numbers`, as many as there are
    // names: the memory each look-up reads is asked for a few names ahead, so
    // that the waits overlap instead of following one another.
    void find_each(std::span<const std::string_view> names, std::size_t* numbers) const;
    // The name's number and whether it was added now.
    std::pair<std::size_t, bool> add(std::string_view name);
    // Adds each name in order, each one's number into `numbers`, asking for
    // the entry each addition probes a few names ahead, as find_each does.
    void add_each(std::span<const std::string_view> names, std::size_t* numbers);

    std::size_t size() const { return starts_.size(); }
    std::string_view name(std::size_t number) const;

  private:
    struct Entry {
        std::uint32_t tag = 0;     // bits of the name's hash
        std::uint32_t number = 0;  // the name's number + 1; 0 marks a free entry
    };
    // The entry holding `name`, or the free one where it would go.
    std::size_t position(std::string_view name, std::uint64_t hash) const;
    std::size_t found_number(std::size_t position) const;
    std::pair<std::size_t, bool> add(std::string_view name, std::uint64_t hash);
    bool holds(std::size_t number, std::string_view name) const;  // name `number` is `name`
    void grow();

    std::vector<Entry> entries_;  // a power of two long, never more than half full
    std::string text_;
    std::vector<std::size_t> starts_;  // each name's start in text_; it ends where the next starts
};

}  // namespace zorvan::report
