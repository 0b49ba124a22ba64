#pragma once
// The entries of a list box or drop-down list, in the order added. They are
// kept in one block of text with their end offsets, so a list of 100,000 names
// costs a few allocations, not one per name. A view stays valid until the
// next entry is added or the list is cleared.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t index) const {
        const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(text_.get() + begin, ends_[index] - begin);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::string_view item) {
        const std::size_t needed = text_size_ + item.size();
        if (needed > text_room_) make_room(std::max(needed, 2 * text_room_), 0);  // doubling
        if (!item.empty()) std::memcpy(text_.get() + text_size_, item.data(), item.size());
        text_size_ += item.size();
        ends_.push_back(text_size_);
    }
    // Every entry of `more` after these, room for all of them taken first.
    // The views must not point into these entries.
    void append(std::span<const std::string_view> more);
    // Room for entries of that many bytes in all, taken at once: a list
    // about to be filled from a file of known length is never copied to grow.
    void reserve(std::size_t text_bytes, std::size_t entries);
    // Keeps the memory, so a list refilled on every keystroke reuses it.
    void clear() {
        text_size_ = 0;
        ends_.clear();
    }

    friend bool operator==(const Items& items, const std::vector<std::string>& lines) {
        if (items.size() != lines.size()) return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (items[i] != lines[i]) return false;
        }
        return true;
    }

  private:
    void make_room(std::size_t text_bytes, std::size_t entries);

    // The entries' bytes one after another; memory never cleared first, as
    // it is written before it is read.
    std::unique_ptr<char[]> text_;
    std::size_t text_size_ = 0, text_room_ = 0;
    std::vector<std::size_t> ends_;
};

}  // namespace forms
