#include "scan_entries.h"

#include "zorvan/file_lookup.h"

namespace zorvan::client {

bool entry_found(const ScanEntry& entry) {
    const Lookup first = file_lookup(entry.first_path);
    if (first.found()) return true;
    if (first.failed()) return false;
    return !entry.second_path.empty() && file_lookup(entry.second_path).found();
}

}  // namespace zorvan::client
