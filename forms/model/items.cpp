#include "forms/items.h"

#include <algorithm>
#include <cstring>

#include "large_blocks.h"

namespace forms {

namespace {

// Doubling, so a list filled a run at a time is copied a few times only.
std::size_t grown(std::size_t capacity, std::size_t needed) {
    return needed > capacity ? std::max(needed, 2 * capacity) : capacity;
}

}  // namespace

// Room for the whole run first, then the entries copied into place.
void Items::append(std::span<const std::string_view> more) {
    std::size_t bytes = text_size_;
    for (std::string_view item : more) bytes += item.size();
    make_room(grown(text_room_, bytes), grown(ends_.capacity(), ends_.size() + more.size()));
    for (std::string_view item : more) push_back(item);
}

void Items::reserve(std::size_t text_bytes, std::size_t entries) {
    make_room(text_bytes, entries);
}

void Items::make_room(std::size_t text_bytes, std::size_t entries) {
    if (text_bytes > text_room_) {
        std::unique_ptr<char[]> larger(new char[text_bytes]);
        expect_filled(larger.get(), text_bytes);
        if (text_size_ > 0) std::memcpy(larger.get(), text_.get(), text_size_);
        text_ = std::move(larger);
        text_room_ = text_bytes;
    }
    if (entries > ends_.capacity()) {
        ends_.reserve(entries);
        expect_filled(ends_.data(), ends_.capacity() * sizeof ends_[0]);
    }
}

}  // namespace forms
