#include "zorvan/file_lookup.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "lookup_cases.h"
#include "zorvan/cp1251.h"
#include "zorvan/line_io.h"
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
        {"star is no pattern", at("G*.EXE"), Answer::Failed},
        {"question mark is no pattern", at("Game.EX?"), Answer::Failed},
        {"absent drive", absent_drive() + "\\Games\\doom.exe", Answer::Failed},
        {"NUL byte", at("Game.EXE") + std::string(1, '\0'), Answer::Failed},
    });
}

TEST_F(WindowsLookup, OddPathsNeverMatch) {
    // Windows answers these with different errors; none of them may be a match.
    const auto at = [this](const char* name) { return folder.path(name); };
    for (const std::string& path :
         {at("Game.EXE") + "\\", at("Game.EXE") + "\\x", at(std::string(300, 'n').c_str()),
          std::string("C:\\a|b.exe")}) {
        EXPECT_FALSE(file_lookup(path).found()) << path;
    }
}

TEST_F(WindowsLookup, CyrillicNameIsConverted) {
    const std::string name = cp1251("Игра.exe");
    LineWriter writer;
    ASSERT_TRUE(writer.open(folder.fs_path(name), LineWriter::Mode::Write));
    ASSERT_TRUE(writer.close());
    const Lookup lookup = file_lookup(folder.path(cp1251("игра.EXE")));
    EXPECT_TRUE(lookup.found());
    EXPECT_EQ(lookup.name, name);
}

}  // namespace
}  // namespace zorvan
