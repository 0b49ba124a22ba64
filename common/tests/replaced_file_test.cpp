// A file replaced whole: what a reader sees while it is written and after,
// and every failure of the system leaving the old file whole and no leftover.
#include "zorvan/replaced_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "zorvan/testing/failing_call.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

using testing::FailingCall;
using testing::SystemCall;
using testing::TempFolder;

const std::string kOld = "Old game\r\n";
// More than one chunk, so that some of it reaches the system before finish().
const std::string kNew = std::string(200 * 1024, 'n') + "\r\n";

TEST(ReplacedFile, AReaderSeesTheOldFileUntilTheNewOneIsWholeInPlace) {
    for (const bool old_file : {true, false}) {
        SCOPED_TRACE(old_file ? "an old file" : "no old file");
        TempFolder folder;
        if (old_file) folder.write("out.zrx", kOld);
        ReplacedFile file(folder.native("out.zrx"));
        ASSERT_TRUE(file.open());
        EXPECT_EQ(file.temporary_path(), folder.native("out.zrx.part"));
        ASSERT_TRUE(file.write(kNew));
        EXPECT_EQ(folder.read("out.zrx"), old_file ? kOld : "");
        EXPECT_EQ(folder.exists("out.zrx"), old_file);
        ASSERT_TRUE(file.finish());
        EXPECT_EQ(folder.read("out.zrx.part"), kNew);
        EXPECT_EQ(folder.exists("out.zrx"), old_file);
        ASSERT_TRUE(file.put_in_place());
        EXPECT_EQ(folder.read("out.zrx"), kNew);
        EXPECT_EQ(folder.names(), std::set<std::string>{"out.zrx"});
    }
}

TEST(ReplacedFile, AFileNotPutInPlaceIsThrownAway) {
    TempFolder folder;
    folder.write("out.zrx", kOld);
    {
        ReplacedFile file(folder.native("out.zrx"));
        ASSERT_TRUE(file.open());
        file.write(kNew);
        ASSERT_TRUE(file.finish());
    }
    EXPECT_EQ(folder.read("out.zrx"), kOld);
    EXPECT_EQ(folder.names(), std::set<std::string>{"out.zrx"});
}

TEST(ReplacedFile, WhatCannotBeRemovedFromTheTemporaryNameStaysBesideAFreshName) {
    TempFolder folder;
    folder.make_folder("out.zrx.part");
    folder.write("out.zrx.part/kept", "kept");
    folder.write("out.zrx.1.part", "leftover");
    ReplacedFile file(folder.native("out.zrx"));
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.temporary_path(), folder.native("out.zrx.2.part"));
    file.write(kNew);
    ASSERT_TRUE(file.finish());
    ASSERT_TRUE(file.put_in_place());
    EXPECT_EQ(folder.read("out.zrx"), kNew);
    EXPECT_EQ(folder.read("out.zrx.part/kept"), "kept");
    EXPECT_EQ(folder.read("out.zrx.1.part"), "leftover");
    EXPECT_FALSE(folder.exists("out.zrx.2.part"));
}

TEST(ReplacedFile, AFolderIsNotReplaced) {
    TempFolder folder;
    folder.make_folder("out.zrx");
    ReplacedFile file(folder.native("out.zrx"));
    EXPECT_FALSE(file.open());
    EXPECT_FALSE(file.finish());
    EXPECT_FALSE(file.put_in_place());
    EXPECT_TRUE(std::filesystem::is_directory(folder.fs_path("out.zrx")));
    EXPECT_FALSE(folder.exists("out.zrx.part"));
}

// The step a failing system call ends.
enum class Step { Open, Write, Finish, PutInPlace, None };

Step replace(ReplacedFile& file, const std::string& text) {
    if (!file.open()) return Step::Open;
    if (!file.write(text) || !file.write(text)) return Step::Write;
    if (!file.finish()) return Step::Finish;
    if (!file.put_in_place()) return Step::PutInPlace;
    return Step::None;
}

TEST(ReplacedFile, AFailureOfTheSystemLeavesTheOldFileWholeAndNoLeftover) {
    struct Row {
        const char* name;
        SystemCall call;
        int spared;
        Step failed_step;
    };
    const Row rows[] = {
        {"the file refused", SystemCall::Open, 0, Step::Open},
        {"a full disk at once", SystemCall::Write, 0, Step::Write},
        {"a disk full after a chunk", SystemCall::Write, 1, Step::Write},
        {"a failed sync", SystemCall::Sync, 0, Step::Finish},
        {"a refused rename", SystemCall::Rename, 0, Step::PutInPlace},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        folder.write("out.zrx", kOld);
        {
            ReplacedFile file(folder.native("out.zrx"));
            FailingCall failing(row.call, row.spared);
            EXPECT_EQ(replace(file, kNew), row.failed_step);
            EXPECT_GE(failing.failures(), 1);
        }
        EXPECT_EQ(folder.read("out.zrx"), kOld);
        EXPECT_EQ(folder.names(), std::set<std::string>{"out.zrx"});
    }
}

}  // namespace
}  // namespace zorvan
