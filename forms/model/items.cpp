#include "forms/items.h"

#include <algorithm>

#include "large_blocks.h"

namespace forms {

namespace {

// Doubling, so a list filled a run at a time is copied a few times only.
std::size_t grown(std::size_t capacity, std::size_t needed) {
    return needed > capacity ? std::max(needed, 2 * capacity) : capacity;
}

}  // namespace

void Items::append(std::span<const std::string_view> more) {
    std::size_t bytes = text_.size();
    for (std::string_view item : more) bytes += item.size();
    make_room(grown(text_.capacity(), bytes), grown(ends_.capacity(), ends_.size() + more.size()));
    for (std::string_view item : more) push_back(item);
}

void Items::reserve(std::size_t text_bytes, std::size_t entries) {
    make_room(text_bytes, entries);
}

void Items::make_room(std::size_t text_bytes, std::size_t entries) {
    if (text_bytes > text_.capacity()) {
        text_.reserve(text_bytes);
        expect_filled(text_.data(), text_.capacity());
    }
    if (entries > ends_.capacity()) {
        ends_.reserve(entries);
        expect_filled(ends_.data(), ends_.capacity() * sizeof ends_[0]);
    }
}

}  // namespace forms
