#include "zorvan/record_files.h"

#include "zorvan/numbers.h"

namespace zorvan {

std::string computer_findings_name(std::int64_t computer) {
    return "result" + plain_number_text(computer) + ".zrx";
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

}  // namespace zorvan
