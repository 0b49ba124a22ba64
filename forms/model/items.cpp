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

// The text and the ends grow once for the whole run, then the entries are
// copied into place.
void Items::append(std::span<const std::string_view> more) {
    std::size_t bytes = 0;
    for (std::string_view item : more) bytes += item.size();
    std::size_t end = text_.size();
    const std::size_t first = ends_.size();
    make_room(grown(text_.capacity(), end + bytes), grown(ends_.capacity(), first + more.size()));
    text_.resize(end + bytes);
    ends_.resize(first + more.size());
    char* const text = text_.data();
    for (std::size_t i = 0; i < more.size(); ++i) {
        std::memcpy(text + end, more[i].data(), more[i].size());
        end += more[i].size();
        ends_[first + i] = end;
    }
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
