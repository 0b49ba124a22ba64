#include "zorvan/record_files.h"

#include "zorvan/numbers.h"
#include "zorvan/program_folder.h"

namespace zorvan {

std::string computer_findings_name(std::int64_t computer) {
    return "result" + plain_number_text(computer) + ".zrx";
}

Path games_list_path(const Path& program_folder) {
    return data_file_path(program_folder, kGamesListName);
}

Path scan_list_path(const Path& program_folder) {
    return data_file_path(program_folder, kScanListName);
}

Path findings_path(const Path& program_folder) {
    return data_file_path(program_folder, kFindingsName);
}

Path computer_findings_path(const Path& program_folder, std::int64_t computer) {
    return data_file_path(program_folder, computer_findings_name(computer));
}

ScanEntryRead read_scan_entry(LineReader& reader, ScanEntry& entry) {
    std::string* const lines[] = {&entry.game_name, &entry.first_path, &entry.second_path};
    for (std::size_t i = 0; i < 3; ++i) {
        if (reader.next(*lines[i])) continue;
        if (reader.failed()) return ScanEntryRead::ReadError;
        return i == 0 ? ScanEntryRead::ListEnd : ScanEntryRead::InsideEntry;
    }
    return ScanEntryRead::Whole;
}

bool write_scan_entry(LineWriter& writer, const ScanEntry& entry) {
    return writer.write_line(entry.game_name) && writer.write_line(entry.first_path) &&
           writer.write_line(entry.second_path);
}

}  // namespace zorvan
