#include "zorvan/record_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

TEST(ComputerFindingsName, CarriesThePlainNumber) {
    EXPECT_EQ(computer_findings_name(7), "result7.zrx");
    EXPECT_EQ(computer_findings_name(255), "result255.zrx");
}

std::vector<std::string> read_entries(const std::string& path) {
    LineReader reader(path);
    std::vector<std::string> names;
    for (ScanEntry entry; read_scan_entry(reader, entry);) {
        names.push_back(entry.game_name + "|" + entry.first_path + "|" + entry.second_path);
    }
    return names;
}

TEST(ReadScanEntry, ReadsWholeEntriesOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"empty list", "", {}},
        {"one entry", "Doom\r\nC:\\d.exe\r\nD:\\d.exe\r\n", {"Doom|C:\\d.exe|D:\\d.exe"}},
        {"empty second path", "Doom\r\nC:\\d.exe\r\n\r\n", {"Doom|C:\\d.exe|"}},
        {"seven lines", "a\r\n1\r\n2\r\nb\r\n3\r\n\r\nc\r\n", {"a|1|2", "b|3|"}},
        {"ends inside the first entry", "a\r\n1\r\n", {}},
        {"last entry without terminator", "a\r\n1\r\n2", {"a|1|2"}},
    };
    testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("config-c.zrx", c.bytes);
        EXPECT_EQ(read_entries(folder.path("config-c.zrx")), c.entries);
    }
}

}  // namespace
}  // namespace zorvan
