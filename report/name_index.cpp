#include "name_index.h"

#include "name_bytes.h"

namespace zorvan::report {

namespace {

// Multiply and mix, eight bytes at a time (see name_bytes.h).
std::uint64_t hash_of(std::string_view name) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = name.size() * kMultiplier;
    const char* at = name.data();
    std::size_t left = name.size();
    for (; left >= 8; left -= 8, at += 8) {
        hash = (hash ^ word_at(at)) * kMultiplier;
        hash ^= hash >> 29;
    }
    if (left > 0) hash = (hash ^ short_bytes(at, left)) * kMultiplier;
    hash ^= hash >> 32;
    hash *= kMultiplier;
    return hash ^ (hash >> 29);
}

std::uint32_t tag_of(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32);  // the bits the position leaves unused
}

std::size_t table_size_for(std::size_t names) {
    std::size_t size = 16;
    while (size < 2 * names) size *= 2;
    return size;
}

}  // namespace

NameIndex::NameIndex(std::size_t expected_names) : entries_(table_size_for(expected_names)) {
    starts_.reserve(expected_names);
}

std::string_view NameIndex::name(std::size_t number) const {
    const std::size_t end = number + 1 < starts_.size() ? starts_[number + 1] : text_.size();
    return std::string_view(text_).substr(starts_[number], end - starts_[number]);
}

bool NameIndex::holds(std::size_t number, std::string_view name) const {
    const std::size_t start = starts_[number];
    const std::size_t end = number + 1 < starts_.size() ? starts_[number + 1] : text_.size();
    return end - start == name.size() && same_bytes(text_.data() + start, name.data(), name.size());
}

std::size_t NameIndex::position(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = entries_.size() - 1;
    const std::uint32_t tag = tag_of(hash);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Entry& entry = entries_[at];
        if (entry.number == 0) return at;
        if (entry.tag == tag && holds(entry.number - 1, name)) return at;
    }
}

std::size_t NameIndex::found_number(std::size_t position) const {
    const Entry& entry = entries_[position];
    return entry.number == 0 ? kNone : entry.number - 1;
}

std::size_t NameIndex::find(std::string_view name) const {
    return found_number(position(name, hash_of(name)));
}

// A pipeline over the names, each stage a few names behind the one before and
// working on what that one asked for: the entry, the start of the name it
// points to, the name's first bytes, the comparison.
void NameIndex::find_each(std::span<const std::string_view> names, std::size_t* numbers) const {
    constexpr std::size_t kAhead = 8;  // names between one stage and the next
    constexpr std::size_t kHeld = 32;  // hashes held: more than the pipeline's length
    static_assert(kHeld > 3 * kAhead && (kHeld & (kHeld - 1)) == 0);
    std::uint64_t hashes[kHeld];
    const std::size_t mask = entries_.size() - 1;
    const auto entry_of = [&](std::size_t i) -> const Entry& {
        return entries_[hashes[i % kHeld] & mask];
    };
    const std::size_t count = names.size();
    for (std::size_t i = 0; i < count + 3 * kAhead; ++i) {
        if (i < count) {
            hashes[i % kHeld] = hash_of(names[i]);
            __builtin_prefetch(&entry_of(i));
        }
        if (i >= kAhead && i - kAhead < count) {
            const Entry& entry = entry_of(i - kAhead);
            if (entry.number != 0) __builtin_prefetch(&starts_[entry.number - 1]);
        }
        if (i >= 2 * kAhead && i - 2 * kAhead < count) {
            const Entry& entry = entry_of(i - 2 * kAhead);
            if (entry.number != 0) __builtin_prefetch(text_.data() + starts_[entry.number - 1]);
        }
        if (i >= 3 * kAhead && i - 3 * kAhead < count) {
            const std::size_t found = i - 3 * kAhead;
            numbers[found] = found_number(position(names[found], hashes[found % kHeld]));
        }
    }
}

std::pair<std::size_t, bool> NameIndex::add(std::string_view name) {
    return add(name, hash_of(name));
}

void NameIndex::add_each(std::span<const std::string_view> names, std::size_t* numbers) {
    constexpr std::size_t kAhead = 16;  // names between asking for an entry and probing it
    constexpr std::size_t kHeld = 32;   // hashes held: more than kAhead
    std::uint64_t hashes[kHeld];
    const std::size_t count = names.size();
    std::size_t bytes = 0;
    for (std::string_view name : names) bytes += name.size();
    text_.reserve(text_.size() + bytes);  // at once, not in ever larger copies
    starts_.reserve(starts_.size() + count);
    for (std::size_t i = 0; i < count + kAhead; ++i) {
        if (i < count) {
            hashes[i % kHeld] = hash_of(names[i]);
            // The table may grow before the name is added: only a hint then.
            __builtin_prefetch(&entries_[hashes[i % kHeld] & (entries_.size() - 1)], 1);
        }
        if (i >= kAhead) {
            const std::size_t added = i - kAhead;
            numbers[added] = add(names[added], hashes[added % kHeld]).first;
        }
    }
}

std::pair<std::size_t, bool> NameIndex::add(std::string_view name, std::uint64_t hash) {
    Entry& entry = entries_[position(name, hash)];
    if (entry.number != 0) return {entry.number - 1, false};
    const std::size_t number = starts_.size();
    starts_.push_back(text_.size());
    text_.append(name);
    entry = Entry{tag_of(hash), static_cast<std::uint32_t>(number + 1)};
    if (2 * starts_.size() > entries_.size()) grow();
    return {number, true};
}

void NameIndex::grow() {
    entries_.assign(entries_.size() * 2, Entry{});
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t number = 0; number < starts_.size(); ++number) {
        const std::uint64_t hash = hash_of(name(number));
        std::size_t at = hash & mask;
        while (entries_[at].number != 0) at = (at + 1) & mask;
        entries_[at] = Entry{tag_of(hash), static_cast<std::uint32_t>(number + 1)};
    }
}

}  // namespace zorvan::report
