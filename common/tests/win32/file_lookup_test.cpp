#include "zorvan/file_lookup.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "lookup_cases.h"
#include "zorvan/cp1251.h"
#include "zorvan/line_writer.h"
#include "zorvan/testing/temp_folder.h"
#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

using Answer = Lookup::Answer;

using testing::expect_lookups;
using testing::LookupCase;

void set_attributes(const std::string& path, DWORD attributes) {
    ASSERT_TRUE(SetFileAttributesW(wide_text(path).c_str(), attributes));
}

// A drive letter that names no drive on this machine.
std::string absent_drive() {
    const DWORD drives = GetLogicalDrives();
    for (int letter = 25; letter >= 0; --letter) {
        if (!(drives & (1u << letter)))
            return std::string(1, static_cast<char>('A' + letter)) + ":";
    }
    return {};
}

// A folder holding one of every kind of entry the lookup must tell apart.
class WindowsLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("Game.EXE", "x");
        folder.write("hidden.exe", "x");
        folder.write("system.exe", "x");
        folder.write("readonly.exe", "x");
        folder.write("CONSOLE.EXE", "x");
        folder.write("COM10.exe", "x");
        folder.make_folder("Games");
        set_attributes(folder.path("hidden.exe"), FILE_ATTRIBUTE_HIDDEN);
        set_attributes(folder.path("system.exe"), FILE_ATTRIBUTE_SYSTEM);
        set_attributes(folder.path("readonly.exe"), FILE_ATTRIBUTE_READONLY);
    }
    void TearDown() override { set_attributes(folder.path("readonly.exe"), FILE_ATTRIBUTE_NORMAL); }
    testing::TempFolder folder;
};

TEST_F(WindowsLookup, OnlyPlainFilesMatch) {
    const auto at = [this](const char* name) { return folder.path(name); };
    expect_lookups({
        {"plain file", at("Game.EXE"), Answer::Found, "Game.EXE"},
        {"letter case as the file system spells it", at("game.exe"), Answer::Found, "Game.EXE"},
        {"read-only file", at("readonly.exe"), Answer::Found, "readonly.exe"},
        {"empty path", "", Answer::Empty},
        {"missing file", at("missing.exe"), Answer::Empty},
        {"missing folder", at("nowhere\\game.exe"), Answer::Empty},
        {"folder", at("Games"), Answer::Empty},
        {"folder with trailing backslash", at("Games") + "\\", Answer::Empty},
        {"hidden file", at("hidden.exe"), Answer::Empty},
        {"system file", at("system.exe"), Answer::Empty},
        {"file with trailing backslash", at("Game.EXE") + "\\", Answer::Empty},
        {"path through a file", at("Game.EXE") + "\\x", Answer::Empty},
        {"path through a file, deeper", at("Game.EXE") + "\\x\\y.exe", Answer::Empty},
        {"absent drive", absent_drive() + "\\Games\\doom.exe", Answer::Failed},
        {"long-path prefix", "\\\\?\\" + at("Game.EXE"), Answer::Found, "Game.EXE"},
        {"long-path prefix, missing file", "\\\\?\\" + at("missing.exe"), Answer::Empty},
        {"long-path prefix, absent drive", "\\\\?\\" + absent_drive() + "\\doom.exe",
         Answer::Failed},
        {"name that only starts like a device", at("CONSOLE.EXE"), Answer::Found, "CONSOLE.EXE"},
        {"COM10 is no device", at("COM10.exe"), Answer::Found, "COM10.exe"},
    });
}

TEST_F(WindowsLookup, ForbiddenCharactersAreMalformedNames) {
    // FindFirstFileW reads < > " as wildcards too: "Game.EX>" would find Game.EXE.
    const auto at = [this](const std::string& name) { return folder.path(name); };
    expect_lookups({
        {"star", at("G*.EXE"), Answer::Failed},
        {"question mark", at("Game.EX?"), Answer::Failed},
        {"greater-than", at("Game.EX>"), Answer::Failed},
        {"less-than", at("Game<"), Answer::Failed},
        {"double quote", at("Game\"EXE"), Answer::Failed},
        {"bar", at("Game|.EXE"), Answer::Failed},
        {"tab", at("Game\t.EXE"), Answer::Failed},
        {"control character 1", at("Game.EXE\x01"), Answer::Failed},
        {"control character 31", at("\x1f") + "\\Game.EXE", Answer::Failed},
        {"NUL byte", at("Game.EXE") + std::string(1, '\0'), Answer::Failed},
        {"question mark after the long-path prefix", "\\\\?\\" + at("Game.EX?"), Answer::Failed},
    });
}

TEST_F(WindowsLookup, DeviceNamesAreNoFiles) {
    // Windows answers these with a made-up entry in any folder, present or not.
    const auto at = [this](const char* name) { return folder.path(name); };
    expect_lookups({
        {"NUL with an extension", at("nul.txt"), Answer::Empty},
        {"CON", at("CON"), Answer::Empty},
        {"PRN in mixed case", at("Prn"), Answer::Empty},
        {"AUX before blanks and an extension", at("aux  .log"), Answer::Empty},
        {"COM1 alone", "COM1", Answer::Empty},
        {"COM9 with two extensions", at("com9.tar.gz"), Answer::Empty},
        {"LPT1 in a missing folder", at("nowhere\\LPT1"), Answer::Empty},
        {"LPT9 after a drive", "C:lpt9.exe", Answer::Empty},
        {"NUL behind the long-path prefix", "\\\\?\\" + at("NUL"), Answer::Empty},
    });
}

TEST_F(WindowsLookup, OddPathsNeverMatch) {
    // Windows answers these with different errors; none of them may be a match.
    const auto at = [this](const char* name) { return folder.path(name); };
    for (const std::string& path : {at(std::string(300, 'n').c_str())}) {
        EXPECT_FALSE(file_lookup(path).found()) << path;
    }
}

TEST_F(WindowsLookup, CyrillicNameIsConverted) {
    const std::string name = cp1251("Игра.exe");
    LineWriter writer;
    ASSERT_TRUE(writer.open(folder.native(name), LineWriter::Mode::Write));
    ASSERT_TRUE(writer.close());
    const Lookup lookup = file_lookup(folder.path(cp1251("игра.EXE")));
    EXPECT_TRUE(lookup.found());
    EXPECT_EQ(lookup.name, name);
}

}  // namespace
}  // namespace zorvan
