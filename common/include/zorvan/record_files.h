#pragma once
// The four record files that pass between the programs.
#include <cstdint>
#include <string>
#include <string_view>

#include "zorvan/line_reader.h"
#include "zorvan/line_writer.h"
#include "zorvan/path.h"

namespace zorvan {

inline constexpr std::string_view kGamesListName = "config-s.zrx";
inline constexpr std::string_view kScanListName = "config-c.zrx";
inline constexpr std::string_view kFindingsName = "result.zrx";

// "result" + computer number + ".zrx", for example "result7.zrx".
std::string computer_findings_name(std::int64_t computer);

// Where the record files lie in a program folder.
Path games_list_path(const Path& program_folder);
Path scan_list_path(const Path& program_folder);
Path findings_path(const Path& program_folder);
Path computer_findings_path(const Path& program_folder, std::int64_t computer);

// Three lines of the scan list.
struct ScanEntry {
    std::string game_name;
    std::string first_path;
    std::string second_path;
};

enum class ScanEntryRead {
    Whole,        // three lines read
    ListEnd,      // the list ended before the entry's first line
    InsideEntry,  // the list ended after one or two lines of the entry
    ReadError,    // the list could not be read further
};

// Reads the next entry; only a Whole answer leaves a complete entry.
ScanEntryRead read_scan_entry(LineReader& reader, ScanEntry& entry);

// Writes the entry's three lines; false when any of them failed.
bool write_scan_entry(LineWriter& writer, const ScanEntry& entry);

}  // namespace zorvan
