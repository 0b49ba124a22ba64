#include "zorvan/file_lookup.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "lookup_cases.h"
#include "zorvan/cp1251.h"
#include "zorvan/line_writer.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

using Answer = Lookup::Answer;

using testing::expect_lookups;
using testing::LookupCase;

// A folder holding one of every kind of entry the lookup must tell apart.
class PosixLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("game.exe", "x");
        folder.write(".hidden", "x");
        folder.write("a*b?", "x");
        folder.make_folder("Games");
        const auto at = [this](const char* name) { return folder.path(name); };
        ASSERT_EQ(symlink(at("game.exe").c_str(), at("link.exe").c_str()), 0);
        ASSERT_EQ(symlink(at("Games").c_str(), at("folder-link").c_str()), 0);
        ASSERT_EQ(symlink(at("nowhere").c_str(), at("dangling").c_str()), 0);
        ASSERT_EQ(symlink(at("loop").c_str(), at("loop").c_str()), 0);
        ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    }
    testing::TempFolder folder;
};

TEST_F(PosixLookup, OnlyPlainFilesMatch) {
    const auto at = [this](const char* name) { return folder.path(name); };
    expect_lookups({
        {"plain file", at("game.exe"), Answer::Found, "game.exe"},
        {"wildcards are ordinary characters", at("a*b?"), Answer::Found, "a*b?"},
        {"symlink to a file", at("link.exe"), Answer::Found, "link.exe"},
        {"empty path", "", Answer::Empty},
        {"missing file", at("missing.exe"), Answer::Empty},
        {"other letter case", at("GAME.EXE"), Answer::Empty},
        {"folder", at("Games"), Answer::Empty},
        {"folder with trailing slash", at("Games") + "/", Answer::Empty},
        {"file with trailing slash", at("game.exe") + "/", Answer::Empty},
        {"path through a file", at("game.exe") + "/x", Answer::Empty},
        {"missing folder", at("nowhere/game.exe"), Answer::Empty},
        {"hidden file", at(".hidden"), Answer::Empty},
        {"symlink to a folder", at("folder-link"), Answer::Empty},
        {"dangling symlink", at("dangling"), Answer::Empty},
        {"FIFO is never opened", at("fifo"), Answer::Empty},
        {"device", "/dev/null", Answer::Empty},
        {"root", "/", Answer::Empty},
        {"symlink loop", at("loop"), Answer::Failed},
        {"name too long", at(std::string(300, 'n').c_str()), Answer::Failed},
        {"NUL byte", at("game.exe") + std::string(1, '\0'), Answer::Failed},
    });
}

TEST_F(PosixLookup, SocketIsNoFile) {
    const std::string path = folder.path("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) GTEST_SKIP() << "temporary folder path too long";
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(file_lookup(path).answer, Answer::Empty);
    close(fd);
}

TEST_F(PosixLookup, CyrillicNameIsConverted) {
    const std::string name = cp1251("Игра.exe");
    LineWriter writer;
    ASSERT_TRUE(writer.open(folder.native(name), LineWriter::Mode::Write));
    ASSERT_TRUE(writer.close());
    const Lookup lookup = file_lookup(folder.path(name));
    EXPECT_TRUE(lookup.found());
    EXPECT_EQ(lookup.name, name);
    EXPECT_TRUE(folder.exists(name));  // under its UTF-8 spelling
}

TEST_F(PosixLookup, RefusedAccessFails) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions are not enforced";
    folder.make_folder("locked");
    folder.write("locked/game.exe", "x");
    ASSERT_EQ(chmod(folder.path("locked").c_str(), 0), 0);
    EXPECT_EQ(file_lookup(folder.path("locked/game.exe")).answer, Answer::Failed);
}

}  // namespace
}  // namespace zorvan
