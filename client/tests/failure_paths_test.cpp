// Failures of the file system met by the scan run: a read-only program folder
// and a full disk, each on a small disk of its own.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "forms/testing/fakes.h"
#include "scan_run.h"
#include "zorvan/native_path.h"
#include "zorvan/testing/small_disk.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::client {
namespace {

using zorvan::testing::crlf_lines;
using zorvan::testing::read_bytes;
using zorvan::testing::SmallDisk;
using zorvan::testing::TempFolder;
using zorvan::testing::write_bytes;

class FailurePaths : public ::testing::Test {
  protected:
    void SetUp() override { outside.write("game.exe", "MZ"); }

    ExitStatus run(const std::string& program_folder) {
        return scan_run(services.message_box, services.beep,
                        RunSetting{zorvan::native_path(program_folder), "start", 12});
    }
    std::string found_path() const { return outside.path("game.exe"); }

    TempFolder outside;  // the games' files, on the ordinary disk
    forms::testing::FakeServices services;
};

TEST_F(FailurePaths, ReadOnlyFolderEndsTheRunAndKeepsTheOldFindings) {
    const std::string folder = outside.path("program");
    SmallDisk disk(folder, 256 * 1024);
    const bool as_root = geteuid() == 0;
    if (as_root && !disk.mounted()) GTEST_SKIP() << "root, but this machine allows no tmpfs mount";
    if (!as_root) std::filesystem::create_directory(folder);
    write_bytes(folder + "/config-c.zrx", crlf_lines({"Doom", found_path(), ""}));
    write_bytes(folder + "/result.zrx", "Old\r\n");
    // Root writes through permissions, so root gets a read-only mount instead.
    ASSERT_TRUE(as_root ? disk.make_read_only() : chmod(folder.c_str(), 0555) == 0);

    EXPECT_EQ(run(folder), kFailed);
    EXPECT_EQ(read_bytes(folder + "/result.zrx"), "Old\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "/result.zrx.part"));
    EXPECT_TRUE(services.message_box.shown.empty());
}

TEST_F(FailurePaths, FifoUnderTheTemporaryNameIsReplacedWithoutWaiting) {
    outside.write("config-c.zrx", crlf_lines({"Doom", found_path(), ""}));
    outside.write("result.zrx", "Old\r\n");
    ASSERT_EQ(mkfifo(outside.path("result.zrx.part").c_str(), 0600), 0);
    EXPECT_EQ(run(outside.path()), kNormalEnd);
    EXPECT_EQ(outside.read("result.zrx"), "Doom\r\n");
    EXPECT_FALSE(outside.exists("result.zrx.part"));
}

// A file bind-mounted onto itself (root only): it stays writable, but no
// rename can replace it; made read-only, root cannot write it either.
class MountedFile {
  public:
    explicit MountedFile(std::string path) : path_(std::move(path)) {
        mounted_ =
            geteuid() == 0 && mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~MountedFile() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool make_read_only() {
        return mounted_ && mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                                 nullptr) == 0;
    }

  private:
    std::string path_;
    bool mounted_ = false;
};

TEST_F(FailurePaths, ReadOnlyFindingsFileEndsTheRun) {
    outside.write("config-c.zrx", crlf_lines({"Doom", found_path(), ""}));
    outside.write("result.zrx", "Old\r\n");
    // Root writes through permission bits, so root gets a read-only mount.
    MountedFile mounted(outside.path("result.zrx"));
    const bool read_only = geteuid() == 0 ? mounted.make_read_only()
                                          : chmod(outside.path("result.zrx").c_str(), 0444) == 0;
    if (!read_only) GTEST_SKIP() << "this machine allows no read-only file here";
    EXPECT_EQ(run(outside.path()), kFailed);
    EXPECT_EQ(outside.read("result.zrx"), "Old\r\n");
    EXPECT_FALSE(outside.exists("result.zrx.part"));
}

TEST_F(FailurePaths, FindingsThatCannotBeReplacedKeepTheirOldContent) {
    outside.write("config-c.zrx", crlf_lines({"Doom", found_path(), ""}));
    outside.write("result.zrx", "Old\r\n");
    const MountedFile mounted(outside.path("result.zrx"));
    if (!mounted.mounted()) GTEST_SKIP() << "a bind mount needs root";
    EXPECT_EQ(run(outside.path()), kFailed);
    EXPECT_EQ(outside.read("result.zrx"), "Old\r\n");
    EXPECT_FALSE(outside.exists("result.zrx.part"));
}

// Findings that do not all fit are no findings: the old file stays whole.
TEST_F(FailurePaths, FullDiskEndsTheRunAndKeepsTheOldFindings) {
    struct Row {
        const char* name;
        int entries;
        std::size_t name_length;
        std::size_t left_free;
    };
    const Row rows[] = {
        {"names of about 120 KiB, 40 KiB left", 200, 600, 40 * 1024},
        {"one short name, no room left", 1, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string folder = outside.path(row.name);
        SmallDisk disk(folder, 256 * 1024);
        if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
        std::vector<std::string> lines;
        for (int i = 0; i < row.entries; ++i) {
            lines.insert(lines.end(),
                         {std::to_string(i) + std::string(row.name_length, 'n'), found_path(), ""});
        }
        write_bytes(folder + "/config-c.zrx", crlf_lines(lines));
        write_bytes(folder + "/result.zrx", "Old\r\n");
        ASSERT_TRUE(disk.fill_up(folder + "/filler", row.left_free));

        EXPECT_EQ(run(folder), kFailed);
        EXPECT_EQ(read_bytes(folder + "/result.zrx"), "Old\r\n");
        EXPECT_FALSE(std::filesystem::exists(folder + "/result.zrx.part"));
    }
}

}  // namespace
}  // namespace zorvan::client
