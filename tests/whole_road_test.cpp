// Games catalogued in the editor, scanned for by the real Zorvan-Client on a
// few simulated computers, and counted by the viewer's search by name.
//
// The computers share one file system, so they run one after another: before
// each run the folders C and D (two "drives") get that computer's games only.
// The editor's rule "replace character number V with D" turns a path on C into
// the same path on D, as it turns a drive letter on the operator's desk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Config/form1.h"
#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;
using zorvan::cp1251;

void create_file(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "game\n";
}

class WholeRoadTest : public ::testing::Test {
  protected:
    WholeRoadTest() { root.make_folder("viewer"); }

    // root + "/C/" + rest, in code page 1251 as the programs hold it.
    std::string on_drive(char drive, const std::string& rest) const {
        return root.path() + "/" + drive + "/" + rest;
    }

    void catalogue_the_games() {
        forms::testing::FakeServices fakes;
        zorvan::config::Форма1 editor(fakes.services, root.native("viewer"));
        editor.form().load();
        ASSERT_FALSE(editor.form().ended());
        // The character after root + "/" is the drive's letter.
        editor.number.user_set_text(std::to_string(root.path().size() + 2));
        editor.simbol.user_set_text("D");
        fakes.file_dialog.answers = {doom, quake};
        for (const char* name : {"Doom", "Quake"}) {
            editor.GName.user_set_text(name);
            editor.Комманда1.user_click();
            editor.Комманда2.user_click();
        }
        editor.GName.user_set_text(cp1251("Сапёр"));  // typed by hand: no second path
        editor.path1.user_set_text(sapper);
        editor.Комманда2.user_click();
        EXPECT_TRUE(fakes.message_box.shown.empty());
        EXPECT_EQ(editor.list.items(), (Items{"Doom", "Quake", cp1251("Сапёр")}));
    }

    // One computer: its games on the drives, the scanner and the scan list beside
    // it, a run with "start" and no display, the findings delivered as resultN.
    void scan_computer(int computer, const std::vector<std::string>& installed) {
        fs::remove_all(root.fs_path("C"));
        fs::remove_all(root.fs_path("D"));
        for (const std::string& file : installed) create_file(zorvan::native_path(file).native());
        const fs::path pc = root.fs_path("pc" + std::to_string(computer));
        fs::create_directories(pc);
        fs::copy_file(fs::path(ZORVAN_BIN_DIR) / "Zorvan-Client", pc / "Zorvan-Client");
        fs::copy_file(root.fs_path("viewer/config-c.zrx"), pc / "config-c.zrx");
        const std::string command =
            "env -u DISPLAY '" + (pc / "Zorvan-Client").string() + "' start";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(fs::exists(pc / "result.zrx"));
        fs::copy_file(pc / "result.zrx",
                      root.fs_path("viewer/result" + std::to_string(computer) + ".zrx"));
    }

    zorvan::testing::TempFolder root;
    const std::string doom = on_drive('C', "Games/Doom/doom.exe");
    const std::string quake = on_drive('C', "Quake/quake.bat");
    const std::string sapper = on_drive('C', cp1251("Сапёр/sapper.cmd"));
};

TEST_F(WholeRoadTest, TheViewerFindsTheComputersWhereTheScannerFoundEachGame) {
    catalogue_the_games();
    scan_computer(1, {doom});
    scan_computer(2, {on_drive('D', "Games/Doom/doom.exe"), quake});
    scan_computer(3, {on_drive('D', cp1251("Сапёр/sapper.cmd"))});  // Сапёр has no second path
    scan_computer(4, {on_drive('D', "Quake/quake.bat"), sapper});
    // Computer 5 delivers no findings.
    EXPECT_EQ(root.read("viewer/result2.zrx"), "Doom\r\nQuake\r\n");
    EXPECT_EQ(root.read("viewer/result3.zrx"), "");

    forms::testing::FakeServices fakes;
    zorvan::server::Form1 viewer(fakes.services, root.native("viewer"), "5");
    viewer.form().load();
    ASSERT_TRUE(fakes.message_box.shown.empty());
    EXPECT_EQ(viewer.List1.items(), (Items{"Doom", "Quake", cp1251("Сапёр")}));

    struct Row {
        std::string name;
        Items computers;
        std::string count, share;
    };
    const Row rows[] = {
        {"Doom", {" 1", " 2"}, "2/5", "40%"},
        {"Quake", {" 2", " 4"}, "2/5", "40%"},
        {cp1251("Сапёр"), {" 4"}, "1/5", "20%"},
        {"doom", {}, "0/5", "0%"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        viewer.game.user_set_text(row.name);
        viewer.find2.user_click();
        EXPECT_EQ(viewer.res.items(), row.computers);
        EXPECT_EQ(viewer.l1.text(), row.count);
        EXPECT_EQ(viewer.l2.text(), row.share);
    }
}

}  // namespace
}  // namespace zorvan::program_tests
