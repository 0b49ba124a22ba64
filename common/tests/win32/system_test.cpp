// The Windows side of the program folder, dates and the command line.
#include <gtest/gtest.h>
#include <windows.h>

#include <ctime>
#include <filesystem>

#include "win32/command_tail.h"
#include "zorvan/command_line.h"
#include "zorvan/file_date.h"
#include "zorvan/file_lookup.h"
#include "zorvan/line_reader.h"
#include "zorvan/program_folder.h"
#include "zorvan/testing/temp_folder.h"
#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

TEST(ProgramFolder, IsTheExecutablesFolderNotTheWorkingOne) {
    const Path folder = program_folder();
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path("C:\\");
    EXPECT_EQ(program_folder(), folder);
    std::filesystem::current_path(working);
    EXPECT_NE(folder.native().back(), L'\\');
    EXPECT_TRUE(file_lookup(data_file_path(folder, "zorvan_common_test.exe")).found());
}

TEST(ProgramFolder, RootAndJoining) {
    EXPECT_TRUE(is_root_folder(Path(L"C:\\")));
    EXPECT_TRUE(is_root_folder(Path(L"d:\\")));
    EXPECT_FALSE(is_root_folder(Path(L"C:\\Census")));
    EXPECT_FALSE(is_root_folder(Path(L"C:")));
    EXPECT_FALSE(is_root_folder(Path(L"/")));
    EXPECT_EQ(data_file_path(Path(L"C:\\Census"), "config-s.zrx").native(),
              L"C:\\Census\\config-s.zrx");
    EXPECT_EQ(data_file_path(Path(L"C:\\"), "result7.zrx").native(), L"C:\\\\result7.zrx")
        << "no test for the separator";
}

// Sets the file's last write to 15 October of `year`, at a local time of day.
void set_local_time(const Path& path, WORD year, WORD hour) {
    SYSTEMTIME local{year, 10, 0, 15, hour, 35, 7, 0};
    SYSTEMTIME universal{};
    FILETIME stamp{};
    ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal));
    ASSERT_TRUE(SystemTimeToFileTime(&universal, &stamp));
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &stamp));
    CloseHandle(file);
}

// Either side of 2038, where a 32-bit time_t ends.
TEST(ModificationDate, GivesTheUsersShortDateAndTheSeconds) {
    for (const WORD year : {2002, 2040}) {
        SCOPED_TRACE(year);
        testing::TempFolder folder;
        folder.write("config-s.zrx", "Doom\r\n");
        set_local_time(folder.native("config-s.zrx"), year, 15);
        SYSTEMTIME day{year, 10, 0, 15, 0, 0, 0, 0};
        wchar_t expected[64];
        ASSERT_GT(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, expected, 64),
                  0);
        const std::optional<std::string> text =
            modification_date_text(folder.native("config-s.zrx"));
        EXPECT_EQ(text, narrow_text(expected));
        EXPECT_NE(text.value_or("").find(std::to_string(year)), std::string::npos)
            << text.value_or("");

        // The seconds since 1970 read back as the same local time of day.
        const std::optional<std::int64_t> seconds =
            modification_seconds(folder.native("config-s.zrx"));
        ASSERT_TRUE(seconds);
        const std::time_t written = static_cast<std::time_t>(*seconds);
        std::tm local{};
        ASSERT_EQ(localtime_s(&local, &written), 0);
        EXPECT_EQ(local.tm_year + 1900, year);
        EXPECT_EQ(local.tm_mon + 1, 10);
        EXPECT_EQ(local.tm_mday, 15);
        EXPECT_EQ(local.tm_hour, 15);
        EXPECT_EQ(local.tm_min, 35);
    }
    testing::TempFolder folder;
    EXPECT_EQ(modification_date_text(folder.native("missing.zrx")), std::nullopt);
    EXPECT_EQ(modification_seconds(folder.native("missing.zrx")), std::nullopt);
}

TEST(ArgumentText, IsTheTailAfterTheProgramName) {
    struct Case {
        const char* name;
        std::wstring_view line;
        std::wstring_view tail;
    };
    const Case cases[] = {
        {"unquoted name", L"Zorvan-Server.exe 12", L"12"},
        {"quoted name with blank", L"\"C:\\Census Room\\Zorvan-Server.exe\" 12", L"12"},
        {"blanks and tabs skipped", L"z.exe \t  start", L"start"},
        {"no argument", L"z.exe", L""},
        {"quoted name only", L"\"C:\\a b\\z.exe\"", L""},
        {"trailing blanks kept", L"z.exe start  ", L"start  "},
        {"quotes in arguments kept", L"z.exe \"a b\" c", L"\"a b\" c"},
        {"unclosed quote", L"\"C:\\z.exe 12", L""},
        {"empty line", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(argument_tail(c.line), c.tail);
    }
    EXPECT_EQ(argument_text(0, nullptr), narrow_text(argument_tail(GetCommandLineW())));
}

TEST(LineReader, RefusesDevices) {
    EXPECT_FALSE(LineReader(Path(L"CON")).is_open());
}

}  // namespace
}  // namespace zorvan
