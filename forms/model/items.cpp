#include "forms/items.h"

#include <algorithm>
#include <cstring>

#include "large_blocks.h"
#include "zorvan/line_blocks.h"

namespace forms {

namespace {

// Doubling, so a list filled a run at a time is copied a few times only.
std::size_t grown(std::size_t capacity, std::size_t needed) {
    return needed > capacity ? std::max(needed, 2 * capacity) : capacity;
}

template <class T>
void move_to_larger(std::unique_ptr<T[]>& block, std::size_t used, std::size_t room) {
    std::unique_ptr<T[]> larger(new T[room]);
    expect_filled(larger.get(), room * sizeof(T));
    if (used > 0) std::memcpy(larger.get(), block.get(), used * sizeof(T));
    block = std::move(larger);
}

}  // namespace

void Items::push_back(std::string_view item) {
    make_room(grown(text_room_, text_size_ + item.size()), grown(ends_room_, count_ + 1));
    copy_in(item);
}

// Room for the whole run first, then the entries copied into place.
void Items::append(std::span<const std::string_view> more) {
    std::size_t bytes = text_size_;
    for (std::string_view item : more) bytes += item.size();
    make_room(grown(text_room_, bytes), grown(ends_room_, count_ + more.size()));
    for (std::string_view item : more) copy_in(item);
}

// An entry into the room already made for it.
void Items::copy_in(std::string_view item) {
    if (!item.empty()) std::memcpy(text_.get() + text_size_, item.data(), item.size());
    text_size_ += item.size();
    add_end(text_size_);
}

// The run copied whole; its line ends found in pieces, each with room for
// as many ends as it has bytes (and the three packed_line_ends() may write
// past). A failure to grow takes the whole run back out.
void Items::append_lines(std::string_view lines) {
    constexpr std::size_t kPiece = 4096;
    if (lines.empty()) return;
    make_room(grown(text_room_, text_size_ + lines.size()), 0);
    const std::size_t offset = text_size_, count_before = count_;
    std::memcpy(text_.get() + offset, lines.data(), lines.size());
    try {
        for (std::size_t from = 0; from < lines.size();) {
            const std::size_t to = from + std::min(kPiece, lines.size() - from);
            make_room(0, grown(ends_room_, count_ + (to - from) + 3));
            count_ += zorvan::packed_line_ends(lines, from, to, offset, ends_.get() + count_);
            from = to;
        }
    } catch (...) {
        count_ = count_before;
        throw;
    }
    text_size_ += lines.size();
}

void Items::reserve(std::size_t text_bytes, std::size_t entries) {
    make_room(text_bytes, entries);
}

void Items::make_room(std::size_t text_bytes, std::size_t entries) {
    if (text_bytes > text_room_) {
        move_to_larger(text_, text_size_, text_bytes);
        text_room_ = text_bytes;
    }
    if (entries > ends_room_) {
        move_to_larger(ends_, count_, entries);
        ends_room_ = entries;
    }
}

}  // namespace forms
