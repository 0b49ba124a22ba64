#include "name_index.h"

#include <functional>

namespace zorvan::report {

namespace {

std::size_t hash_of(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

std::uint32_t tag_of(std::size_t hash) {
    return static_cast<std::uint32_t>(hash ^ (static_cast<std::uint64_t>(hash) >> 32));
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

std::size_t NameIndex::position(std::string_view name, std::size_t hash) const {
    const std::size_t mask = entries_.size() - 1;
    const std::uint32_t tag = tag_of(hash);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Entry& entry = entries_[at];
        if (entry.number == 0) return at;
        if (entry.tag == tag && this->name(entry.number - 1) == name) return at;
    }
}

std::size_t NameIndex::found_number(std::size_t position) const {
    const Entry& entry = entries_[position];
    return entry.number == 0 ? kNone : entry.number - 1;
}

std::size_t NameIndex::find(std::string_view name) const {
    return found_number(position(name, hash_of(name)));
}

// Three rounds of prefetches, each on what the last one brought: the entry,
// the start of the name it points to, the name's first bytes.
void NameIndex::find_each(std::span<const std::string_view> names, std::size_t* numbers) const {
    const std::size_t mask = entries_.size() - 1;
    std::size_t hashes[kBatch];
    for (std::size_t i = 0; i < names.size(); ++i) {
        hashes[i] = hash_of(names[i]);
        __builtin_prefetch(&entries_[hashes[i] & mask]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Entry& entry = entries_[hashes[i] & mask];
        if (entry.number != 0) __builtin_prefetch(&starts_[entry.number - 1]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Entry& entry = entries_[hashes[i] & mask];
        if (entry.number != 0) __builtin_prefetch(text_.data() + starts_[entry.number - 1]);
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        numbers[i] = found_number(position(names[i], hashes[i]));
}

std::pair<std::size_t, bool> NameIndex::add(std::string_view name) {
    const std::size_t hash = hash_of(name);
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
        const std::size_t hash = hash_of(name(number));
        std::size_t at = hash & mask;
        while (entries_[at].number != 0) at = (at + 1) & mask;
        entries_[at] = Entry{tag_of(hash), static_cast<std::uint32_t>(number + 1)};
    }
}

}  // namespace zorvan::report
