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

// The whole entries, then how the reading ended.
std::vector<std::string> read_entries(const Path& path, ScanEntryRead& last) {
    LineReader reader(path);
    std::vector<std::string> names;
    ScanEntry entry;
    while ((last = read_scan_entry(reader, entry)) == ScanEntryRead::Whole) {
        names.push_back(entry.game_name + "|" + entry.first_path + "|" + entry.second_path);
    }
    return names;
}

TEST(ReadScanEntry, ReadsWholeEntriesOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> entries;
        ScanEntryRead last = ScanEntryRead::ListEnd;
    };
    const Case cases[] = {
        {"empty list", "", {}},
        {"one entry", "Doom\r\nC:\\d.exe\r\nD:\\d.exe\r\n", {"Doom|C:\\d.exe|D:\\d.exe"}},
        {"empty second path", "Doom\r\nC:\\d.exe\r\n\r\n", {"Doom|C:\\d.exe|"}},
        {"seven lines",
         "a\r\n1\r\n2\r\nb\r\n3\r\n\r\nc\r\n",
         {"a|1|2", "b|3|"},
         ScanEntryRead::InsideEntry},
        {"ends inside the first entry", "a\r\n1\r\n", {}, ScanEntryRead::InsideEntry},
        {"last entry without terminator", "a\r\n1\r\n2", {"a|1|2"}},
    };
    testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("config-c.zrx", c.bytes);
        ScanEntryRead last = ScanEntryRead::Whole;
        EXPECT_EQ(read_entries(folder.native("config-c.zrx"), last), c.entries);
        EXPECT_EQ(last, c.last);
    }
}

TEST(WriteScanEntry, WritesThreeLinesTheReaderGivesBack) {
    testing::TempFolder folder;
    const ScanEntry written{"Doom", "C:\\d.exe", ""};
    {
        LineWriter writer;
        ASSERT_TRUE(writer.open(folder.native("config-c.zrx"), LineWriter::Mode::Write));
        ASSERT_TRUE(write_scan_entry(writer, written));
    }
    EXPECT_EQ(folder.read("config-c.zrx"), "Doom\r\nC:\\d.exe\r\n\r\n");
    LineReader reader(folder.native("config-c.zrx"));
    ScanEntry read;
    ASSERT_EQ(read_scan_entry(reader, read), ScanEntryRead::Whole);
    EXPECT_EQ(read.game_name + "|" + read.first_path + "|" + read.second_path, "Doom|C:\\d.exe|");
}

}  // namespace
}  // namespace zorvan
