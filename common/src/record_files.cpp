#include "zorvan/record_files.h"

#include "zorvan/numbers.h"

namespace zorvan {

std::string computer_findings_name(std::int64_t computer) {
    return "result" + plain_number_text(computer) + ".zrx";
}

bool read_scan_entry(LineReader& reader, ScanEntry& entry) {
    return reader.next(entry.game_name) && reader.next(entry.first_path) &&
           reader.next(entry.second_path);
}

}  // namespace zorvan
