#pragma once
// The entries of a list box or drop-down list, in the order added. They are
// kept in one block of text with their end offsets, so a list of a million
// names costs a few allocations, not one per name; a run of a file's lines
// goes into the block as it stands, terminators and all, in one copy. A view
// stays valid until the next entry is added or the list is cleared.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zorvan/line_blocks.h"

namespace forms {

class Items {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const Items* items, std::size_t index) : items_(items), index_(index) {}
        std::string_view operator*() const { return (*items_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

      private:
        const Items* items_ = nullptr;
        std::size_t index_ = 0;
    };
    using value_type = std::string_view;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t index) const {
        const std::size_t begin = index == 0 ? 0 : next_start(ends_[index - 1]);
        return std::string_view(text_.get() + begin, (ends_[index] >> kGapBits) - begin);
    }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::string_view item);
    // Every entry of `more` after these, room for all of them taken first.
    // The views must not point into these entries.
    void append(std::span<const std::string_view> more);
    // Each line of `lines`, a run of whole lines (see zorvan::LineBlocks),
    // as an entry after these, its terminator cut off.
    void append_lines(std::string_view lines);
    // Room for entries of that many bytes in all, taken at once: a list
    // about to be filled from a file of known length is never copied to grow.
    void reserve(std::size_t text_bytes, std::size_t entries);
    // Keeps the memory, so a list refilled on every keystroke reuses it.
    void clear() {
        text_size_ = 0;
        count_ = 0;
    }

    friend bool operator==(const Items& items, const std::vector<std::string>& lines) {
        if (items.size() != lines.size()) return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (items[i] != lines[i]) return false;
        }
        return true;
    }

  private:
    // An entry's end is kept packed with the length of the terminator after it
    // in the text (none, CR or CR LF), as zorvan::packed_line_ends() gives it.
    static constexpr unsigned kGapBits = zorvan::kTerminatorBits;
    static std::size_t next_start(std::uint64_t end) {
        return static_cast<std::size_t>((end >> kGapBits) + (end & ((1u << kGapBits) - 1)));
    }
    void make_room(std::size_t text_bytes, std::size_t entries);
    void copy_in(std::string_view item);  // into room already made
    void add_end(std::size_t end) { ends_[count_++] = static_cast<std::uint64_t>(end) << kGapBits; }

    // The entries' bytes one after another, and where each ends; memory
    // never cleared first, as it is written before it is read.
    std::unique_ptr<char[]> text_;
    std::size_t text_size_ = 0, text_room_ = 0;
    std::unique_ptr<std::uint64_t[]> ends_;
    std::size_t count_ = 0, ends_room_ = 0;
};

}  // namespace forms
