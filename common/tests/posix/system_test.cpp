// The Linux side of the program folder, dates, the command line and special files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "zorvan/command_line.h"
#include "zorvan/cp1251.h"
#include "zorvan/file_date.h"
#include "zorvan/file_lookup.h"
#include "zorvan/line_reader.h"
#include "zorvan/line_writer.h"
#include "zorvan/program_folder.h"
#include "zorvan/staged_file.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

TEST(ProgramFolder, IsTheExecutablesFolderNotTheWorkingOne) {
    const Path folder = program_folder();
    const auto executable = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(folder.native(), executable.parent_path().native());
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path("/");
    EXPECT_EQ(program_folder(), folder);
    std::filesystem::current_path(working);
    EXPECT_TRUE(file_lookup(data_file_path(folder, executable.filename().string())).found());
}

TEST(ProgramFolder, RootAndJoining) {
    EXPECT_TRUE(is_root_folder(Path("/")));
    EXPECT_FALSE(is_root_folder(Path("/home")));
    EXPECT_FALSE(is_root_folder(Path("C:\\")));
    EXPECT_EQ(data_file_path(Path("/srv/census"), "config-s.zrx").native(),
              "/srv/census/config-s.zrx");
    EXPECT_EQ(data_file_path(Path("/"), "result7.zrx").native(), "//result7.zrx")
        << "no test for the separator";
}

TEST(ModificationDate, GivesTheDateAloneAndTheSeconds) {
    setenv("LC_ALL", "C.UTF-8", 1);  // read once, at the first call; Debian's default
    testing::TempFolder folder;
    folder.write("config-s.zrx", "Doom\r\n");
    std::tm local{};
    local.tm_year = 2002 - 1900, local.tm_mon = 9, local.tm_mday = 15;
    local.tm_hour = 15, local.tm_min = 35, local.tm_sec = 7, local.tm_isdst = -1;
    const utimbuf times{std::mktime(&local), std::mktime(&local)};
    ASSERT_EQ(utime(folder.path("config-s.zrx").c_str(), &times), 0);
    EXPECT_EQ(modification_date_text(folder.native("config-s.zrx")), "15.10.2002");
    EXPECT_EQ(modification_date_text(folder.native("missing.zrx")), std::nullopt);
    EXPECT_EQ(modification_date_text(Path()), std::nullopt);
    EXPECT_EQ(modification_seconds(folder.native("config-s.zrx")), std::mktime(&local));
    EXPECT_EQ(modification_seconds(folder.native("missing.zrx")), std::nullopt);
}

TEST(ArgumentText, JoinsTheArgumentsWithBlanks) {
    struct Case {
        const char* name;
        std::vector<std::string> argv;
        std::string text;
    };
    const Case cases[] = {
        {"no argument", {"Zorvan-Server"}, ""},
        {"computer count", {"Zorvan-Server", "12"}, "12"},
        {"several", {"Zorvan-Client", "start", "now"}, "start now"},
        {"blank inside one argument", {"p", "a  b"}, "a  b"},
        {"empty argument", {"p", "", "x"}, " x"},
        {"Cyrillic", {"p", "пуск"}, cp1251("пуск")},
        {"unstorable character", {"p", "a中"}, "a?"},
        {"broken UTF-8", {"p", "a\xFF"}, "a?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char*> argv;
        for (const std::string& arg : c.argv) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(argument_text(static_cast<int>(c.argv.size()), argv.data()), c.text);
    }
}

TEST(LineReader, RefusesFifosAndDevicesWithoutWaiting) {
    testing::TempFolder folder;
    ASSERT_EQ(mkfifo(folder.path("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(LineReader(folder.native("fifo")).is_open());
    EXPECT_FALSE(LineReader(Path("/dev/zero")).is_open());
}

// Only a plain file's cached pages are let go, its bytes kept; a FIFO is
// never waited for, and a link not followed.
TEST(StagedFile, DroppingCachedPagesChangesNoFile) {
    testing::TempFolder folder;
    folder.write("old", "old report");
    ASSERT_EQ(mkfifo(folder.path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink(folder.path("fifo").c_str(), folder.path("link").c_str()), 0);
    for (const char* name : {"old", "fifo", "link", "none"}) drop_cached_pages(folder.native(name));
    EXPECT_EQ(folder.read("old"), "old report");
}

TEST(LineWriter, ReportsAFullDisk) {
    LineWriter writer;
    ASSERT_TRUE(writer.open(Path("/dev/full"), LineWriter::Mode::Write));
    writer.write_line("Doom");
    EXPECT_FALSE(writer.close());
}

TEST(LineWriter, DoesNotWaitForAFifoReader) {
    testing::TempFolder folder;
    ASSERT_EQ(mkfifo(folder.path("fifo").c_str(), 0600), 0);
    LineWriter writer;
    EXPECT_FALSE(writer.open(folder.native("fifo"), LineWriter::Mode::Write));
}

TEST(LineWriter, ReportsARefusedFile) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions are not enforced";
    testing::TempFolder folder;
    folder.write("locked.txt", "keep");
    ASSERT_EQ(chmod(folder.path("locked.txt").c_str(), 0400), 0);
    LineWriter writer;
    EXPECT_FALSE(writer.open(folder.native("locked.txt"), LineWriter::Mode::Write));
    EXPECT_EQ(folder.read("locked.txt"), "keep");
}

}  // namespace
}  // namespace zorvan
