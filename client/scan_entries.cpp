#include "scan_entries.h"

#include "zorvan/file_lookup.h"

namespace zorvan::client {

EntryRead read_entry(LineReader& reader, ScanEntry& entry) {
    std::string* const lines[] = {&entry.game_name, &entry.first_path, &entry.second_path};
    for (std::size_t i = 0; i < 3; ++i) {
        if (reader.next(*lines[i])) continue;
        if (reader.failed()) return EntryRead::ReadError;
        return i == 0 ? EntryRead::ListEnd : EntryRead::InsideEntry;
    }
    return EntryRead::Whole;
}

bool entry_found(const ScanEntry& entry) {
    const Lookup first = file_lookup(entry.first_path);
    if (first.found()) return true;
    if (first.failed()) return false;
    return !entry.second_path.empty() && file_lookup(entry.second_path).found();
}

}  // namespace zorvan::client
