// The report's two files staged and put in place together: whatever the
// system fails before the page goes in place, both old files stay as they were;
// no temporary file is left.
#include "report_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "zorvan/testing/failing_call.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::report {
namespace {

using zorvan::testing::FailingCall;
using zorvan::testing::SystemCall;
using zorvan::testing::TempFolder;

// A room of one computer with a report from before.
class ReportRun : public ::testing::Test {
  protected:
    void SetUp() override {
        room.write_lines("config-s.zrx", {"Doom"});
        room.write_lines("result1.zrx", {"Doom"});
        room.write("census.html", "old page");
        room.write("census.csv", "old table");
    }

    const std::set<std::string> kRoomFiles = {"census.csv", "census.html", "config-s.zrx",
                                              "result1.zrx"};
    TempFolder room;
};

TEST_F(ReportRun, ReplacesBothFiles) {
    EXPECT_EQ(make_report(room.native(), 1), 0);
    EXPECT_NE(room.read("census.html"), "old page");
    EXPECT_NE(room.read("census.csv"), "old table");
    EXPECT_EQ(room.names(), kRoomFiles);
}

TEST_F(ReportRun, AFailureOfTheSystemLeavesBothOldFiles) {
    struct Row {
        const char* name;
        SystemCall call;
        const char* only_file;  // nullptr: every file
    };
    const Row rows[] = {
        {"the table refused", SystemCall::Open, "census.csv"},
        {"a full disk", SystemCall::Write, nullptr},
        {"a failed sync", SystemCall::Sync, nullptr},
        {"the page's rename refused", SystemCall::Rename, "census.html"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            std::optional<FailingCall> failing;
            if (row.only_file) {
                failing.emplace(row.call, room.native(row.only_file));
            } else {
                failing.emplace(row.call);
            }
            EXPECT_EQ(make_report(room.native(), 1), 1);
            EXPECT_GE(failing->failures(), 1);
        }
        EXPECT_EQ(room.read("census.html"), "old page");
        EXPECT_EQ(room.read("census.csv"), "old table");
        EXPECT_EQ(room.names(), kRoomFiles);
    }
}

// The page is put in place first: when the table cannot follow, the page is
// the new one and the message says so instead of "both kept".
TEST_F(ReportRun, ATableThatCannotBePutInPlaceAfterThePageIsSaidSo) {
    ::testing::internal::CaptureStderr();
    {
        FailingCall failing(SystemCall::Rename, room.native("census.csv"));
        EXPECT_EQ(make_report(room.native(), 1), 1);
        EXPECT_EQ(failing.failures(), 1);
    }
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(room.read("census.html"), "old page");
    EXPECT_EQ(room.read("census.csv"), "old table");
    EXPECT_EQ(room.names(), kRoomFiles);
    EXPECT_NE(message.find("census.csv; страница отчёта уже новая, таблица осталась прежней"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("оставлены как были"), std::string::npos) << message;
}

}  // namespace
}  // namespace zorvan::report
