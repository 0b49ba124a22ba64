#pragma once
// Reading the scan list entry by entry and testing each entry's paths.
#include "zorvan/line_io.h"
#include "zorvan/record_files.h"

namespace zorvan::client {

enum class EntryRead {
    Whole,        // three lines read
    ListEnd,      // the list ended before the entry's first line
    InsideEntry,  // the list ended after one or two lines of the entry
    ReadError,    // the list could not be read further
};

EntryRead read_entry(LineReader& reader, ScanEntry& entry);

// The first path is found, or else a non-empty second path is. A first path
// that the system refuses (an absent drive, a malformed name) ends the test.
bool entry_found(const ScanEntry& entry);

}  // namespace zorvan::client
