#pragma once
// Testing a scan entry's paths.
#include "zorvan/record_files.h"

namespace zorvan::client {

// The first path is found, or else a non-empty second path is. A first path
// that the system refuses (an absent drive, a malformed name) ends the test.
bool entry_found(const ScanEntry& entry);

}  // namespace zorvan::client
