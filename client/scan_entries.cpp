#include "scan_entries.h"

#include "zorvan/file_lookup.h"

namespace zorvan::client {

// Only found, empty or failed matters here, not the name's spelling.
bool entry_found(const ScanEntry& entry) {
    const Lookup::Answer first = file_presence(entry.first_path);
    if (first == Lookup::Answer::Found) return true;
    if (first == Lookup::Answer::Failed) return false;
    return !entry.second_path.empty() && file_presence(entry.second_path) == Lookup::Answer::Found;
}

}  // namespace zorvan::client
