#include "scan_run.h"

#include "findings_file.h"
#include "scan_entries.h"
#include "time_gate.h"
#include "zorvan/file_lookup.h"
#include "zorvan/native_path.h"

namespace zorvan::client {

namespace {

constexpr std::string_view kTitle = "Zorvan-Client";

// Every whole entry is tested; the run ends early, with findings emptied,
// when the list ends inside its first entry. A list that cannot be read to
// its end, like findings that cannot all be stored (a full disk), ends the
// run with the old findings file kept: what was found so far is not the
// computer's whole findings.
ExitStatus write_found_games(LineReader& scan_list, FindingsFile& findings) {
    ExitStatus status = kNormalEnd;
    ScanEntry entry;
    ScanEntryRead read = read_scan_entry(scan_list, entry);
    if (read == ScanEntryRead::InsideEntry) status = kFailed;
    while (read == ScanEntryRead::Whole) {
        if (entry_found(entry) && !findings.add(entry.game_name)) break;
        read = read_scan_entry(scan_list, entry);
    }
    scan_list.close();
    if (read == ScanEntryRead::ReadError || !findings.commit()) status = kFailed;
    return status;
}

}  // namespace

ExitStatus scan_run(forms::MessageBox& message_box, forms::Beep& beep, const RunSetting& setting) {
    if (!time_gate_open(setting.argument_text, setting.hour)) return kNormalEnd;
    beep.sound();

    const zorvan::Path scan_list_path = zorvan::scan_list_path(setting.program_folder);
    const zorvan::Path findings_path = zorvan::findings_path(setting.program_folder);
    const Lookup scan_list_file = file_lookup(scan_list_path);
    if (scan_list_file.failed()) return kFailed;
    if (!scan_list_file.found()) {
        message_box.show("No Config File\r\n" + shown_path(scan_list_path), forms::Icon::Critical,
                         kTitle);
        return kFailed;
    }

    LineReader scan_list;
    if (!scan_list.open(scan_list_path)) return kFailed;
    FindingsFile findings(findings_path);
    if (!findings.open()) return kFailed;
    return write_found_games(scan_list, findings);
}

}  // namespace zorvan::client
