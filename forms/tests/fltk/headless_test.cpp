// The services and run() with no display at all: text on standard error, no
// crash, and xdg-open started with the address as its one argument.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "forms/form.h"
#include "forms/run.h"
#include "forms/services.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"

namespace forms::fltk {
namespace {

class HeadlessTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { unsetenv("DISPLAY"); }
};

TEST_F(HeadlessTest, MessageBoxWritesToStandardError) {
    ::testing::internal::CaptureStderr();
    forms::system_services().message_box.show("No Config File\r\n/x/config-c.zrx",
                                              forms::Icon::Critical, "Zorvan-Client");
    forms::system_services().message_box.show(zorvan::cp1251("Нет файла"), forms::Icon::None,
                                              "Zorvan-Server");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Zorvan-Client: No Config File\n/x/config-c.zrx\nZorvan-Server: Нет файла\n");
}

TEST_F(HeadlessTest, BeepAndDialogNeedNoDisplay) {
    forms::system_services().beep.sound();
    const forms::FileChoice choice =
        forms::system_services().file_dialog.choose({"Programs", "*.exe"}, zorvan::Path("/tmp"));
    EXPECT_EQ(choice.path, "");
    EXPECT_FALSE(choice.unstorable);
}

// Without a display nothing of the program runs: its Load would already create files.
TEST_F(HeadlessTest, RunEndsWithStatus1BeforeLoad) {
    forms::Form form{"Form", "Zorvan-Server", 1000, 1000};
    bool loaded = false;
    form.Load = [&] { loaded = true; };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(forms::run(form), 1);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Zorvan-Server: no X display could be opened (is DISPLAY set?); the window cannot be "
              "shown.\n");
}

// A stand-in xdg-open on PATH that records its arguments, one a line.
class WebOpenerTest : public HeadlessTest {
  protected:
    void SetUp() override {
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", folder.fs_path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", old_path.c_str(), 1); }
    void install_opener(int status) {
        folder.write("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                                     folder.fs_path("args").string() + "\nexit " +
                                     std::to_string(status) + "\n");
        chmod(folder.fs_path("xdg-open").c_str(), 0755);
    }
    std::string recorded() { return folder.read("args"); }
    zorvan::testing::TempFolder folder;
    std::string old_path;
};

TEST_F(WebOpenerTest, AddressIsOneArgumentAndTheExitStatusComesBack) {
    install_opener(3);
    // Through a shell the $(...) would run and create the file.
    const std::string address =
        "http://example.test/a b;$(touch " + folder.fs_path("x").string() + ")&c";
    EXPECT_EQ(forms::system_services().web_opener.open(address), 3);
    EXPECT_EQ(recorded(), address + "\n");
    EXPECT_FALSE(folder.exists("x"));
}

TEST_F(WebOpenerTest, MissingOpenerAnswersMinusOne) {
    EXPECT_EQ(forms::system_services().web_opener.open("http://example.test/"), -1);
}

}  // namespace
}  // namespace forms::fltk
