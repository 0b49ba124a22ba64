// The scan run driven with recording services, over real files in a fresh folder.
#include "scan_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/testing/fakes.h"
#include "refused_name.h"
#include "time_gate.h"
#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"
#include "zorvan/testing/failing_call.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::client {
namespace {

using zorvan::testing::crlf_lines;
using zorvan::testing::FailingCall;
using zorvan::testing::SystemCall;
using zorvan::testing::TempFolder;

const std::string kOldFindings = "Old game\r\n";

// A program folder holding a file that exists, a folder, and the old findings.
class ScanRun : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("game.exe", "MZ");
        std::filesystem::create_directory(folder.path("games"));
        folder.write("result.zrx", kOldFindings);
    }

    ExitStatus run(std::string argument = "start", int hour = 12) {
        return scan_run(services.message_box, services.beep,
                        RunSetting{folder.native(), std::move(argument), hour});
    }

    std::string refused_path() const { return folder.path(testing::refused_name()); }

    // Scan list lines in which $F names an existing file, $M a missing one,
    // $D a folder, $T a path through a file and $L a path the system refuses
    // as too long.
    std::string expand(std::string line) const {
        const std::pair<std::string, std::string> tokens[] = {
            {"$F", folder.path("game.exe")},
            {"$M", folder.path("missing.exe")},
            {"$D", folder.path("games")},
            {"$T", folder.path("game.exe") + kPathSeparator + "inside.exe"},
            {"$L", refused_path()},
        };
        for (const auto& [token, path] : tokens) {
            for (std::size_t at; (at = line.find(token)) != std::string::npos;) {
                line.replace(at, token.size(), path);
            }
        }
        return line;
    }
    void write_scan_list(const std::vector<std::string>& lines, std::string_view tail = "") {
        std::vector<std::string> expanded;
        for (const std::string& line : lines) expanded.push_back(expand(line));
        folder.write("config-c.zrx", crlf_lines(expanded) + std::string(tail));
    }

    TempFolder folder;
    forms::testing::FakeServices services;
};

TEST(TimeGate, OpensOnStartOrInTheMorningHours) {
    struct Row {
        const char* argument;
        int hour;
        bool open;
    };
    const Row rows[] = {
        {"start", 15, true}, {"Start", 15, false}, {"start ", 15, false}, {"", 6, false},
        {"", 7, true},       {"", 8, true},        {"", 9, false},        {"", 0, false},
        {"x", 7, true},      {"start", 3, true},   {"", -1, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(time_gate_open(row.argument, row.hour), row.open)
            << '"' << row.argument << "\" at " << row.hour;
    }
}

TEST_F(ScanRun, ClosedTimeGateTouchesNothing) {
    folder.write("config-c.zrx", crlf_lines({"Doom", folder.path("game.exe"), ""}));
    EXPECT_EQ(run("Start", 15), kNormalEnd);
    EXPECT_EQ(run("", 9), kNormalEnd);
    EXPECT_EQ(services.beep.count, 0);
    EXPECT_TRUE(services.message_box.shown.empty());
    EXPECT_EQ(folder.read("result.zrx"), kOldFindings);

    EXPECT_EQ(run("", 8), kNormalEnd);
    EXPECT_EQ(services.beep.count, 1);
    EXPECT_EQ(folder.read("result.zrx"), "Doom\r\n");
}

TEST_F(ScanRun, MissingScanListIsReportedAndKeepsTheOldFindings) {
    EXPECT_EQ(run(), kFailed);
    EXPECT_EQ(services.beep.count, 1);
    ASSERT_EQ(services.message_box.shown.size(), 1u);
    const forms::testing::ShownMessage& shown = services.message_box.shown[0];
    EXPECT_EQ(shown.text, "No Config File\r\n" + folder.path("config-c.zrx"));
    EXPECT_EQ(shown.icon, forms::Icon::Critical);
    EXPECT_EQ(shown.title, "Zorvan-Client");
    EXPECT_EQ(folder.read("result.zrx"), kOldFindings);
    EXPECT_FALSE(folder.exists("result.zrx.part"));
}

TEST_F(ScanRun, ScanListPathTheSystemRefusesEndsTheRunSilently) {
    const ExitStatus status = scan_run(services.message_box, services.beep,
                                       RunSetting{native_path(refused_path()), "start", 12});
    EXPECT_EQ(status, kFailed);
    EXPECT_EQ(services.beep.count, 1);
    EXPECT_TRUE(services.message_box.shown.empty());
}

TEST_F(ScanRun, ScanListThatIsAFolderCountsAsMissing) {
    std::filesystem::create_directory(folder.path("config-c.zrx"));
    EXPECT_EQ(run(), kFailed);
    EXPECT_EQ(services.message_box.shown.size(), 1u);
    EXPECT_EQ(folder.read("result.zrx"), kOldFindings);
}

struct ScanCase {
    const char* name;
    std::vector<std::string> scan_list;
    std::string findings;
    ExitStatus status = kNormalEnd;
};

TEST_F(ScanRun, TestsEveryEntryAndWritesTheNamesFound) {
    const std::string cyrillic = cp1251("Сапёр");
    const ScanCase cases[] = {
        {"empty list", {}, ""},
        {"first path found", {"Doom", "$F", "$M"}, "Doom\r\n"},
        {"second path found", {"Doom", "$M", "$F"}, "Doom\r\n"},
        {"both found: written once", {"Doom", "$F", "$F"}, "Doom\r\n"},
        {"neither found", {"Doom", "$M", "$M"}, ""},
        {"first missing, second empty", {"Doom", "$M", ""}, ""},
        {"folders never match", {"Doom", "$D", "$D"}, ""},
        {"same name twice", {"Doom", "$F", "", "Doom", "$M", "$F"}, "Doom\r\nDoom\r\n"},
        {"names copied unchanged",
         {cyrillic, "$F", "", "", "$F", "", " a\nb ", "$F", ""},
         cyrillic + "\r\n\r\n a\nb \r\n"},
        {"seven lines: two entries", {"A", "$F", "", "B", "$M", "$F", "C"}, "A\r\nB\r\n"},
        {"list ends inside a later entry", {"A", "$F", "", "B", "$F"}, "A\r\n"},
        {"list ends inside its first entry", {"A", "$F"}, "", kFailed},
        {"list of one line", {"A"}, "", kFailed},
        {"path through a file, later entries still tested",
         {"A", "$T", "", "B", "$F", ""},
         "B\r\n"},
        {"path through a file, second path still tested", {"A", "$T", "$F"}, "A\r\n"},
        {"refused first path is tested no further", {"A", "$L", "$F", "B", "$F", ""}, "B\r\n"},
        {"refused second path", {"A", "$M", "$L", "B", "$F", ""}, "B\r\n"},
        {"empty first path", {"A", "", "$F"}, "A\r\n"},
    };
    for (const ScanCase& scan : cases) {
        SCOPED_TRACE(scan.name);
        folder.write("result.zrx", kOldFindings);
        write_scan_list(scan.scan_list);
        EXPECT_EQ(run(), scan.status);
        EXPECT_TRUE(folder.exists("result.zrx"));
        EXPECT_EQ(folder.read("result.zrx"), scan.findings);
        EXPECT_FALSE(folder.exists("result.zrx.part"));
    }
    EXPECT_TRUE(services.message_box.shown.empty());
}

TEST_F(ScanRun, LineEndsOfTheScanList) {
    // Lone CRs as line ends, a lone LF inside a name, a last line without CR LF.
    folder.write("config-c.zrx", "A\r" + folder.path("game.exe") + "\r\rB\nC\r\n" +
                                     folder.path("missing.exe") + "\r\n" + folder.path("game.exe"));
    EXPECT_EQ(run(), kNormalEnd);
    EXPECT_EQ(folder.read("result.zrx"), "A\r\nB\nC\r\n");
}

TEST_F(ScanRun, FindingsMissingBeforeAreCreated) {
    std::filesystem::remove(folder.path("result.zrx"));
    write_scan_list({"Doom", "$F", ""});
    EXPECT_EQ(run(), kNormalEnd);
    EXPECT_EQ(folder.read("result.zrx"), "Doom\r\n");
}

// The system failing the findings file, on either platform and for any user.
TEST_F(ScanRun, FindingsTheSystemFailsEndTheRunAndKeepTheOldFindings) {
    struct Row {
        const char* name;
        SystemCall call;
    };
    const Row rows[] = {
        {"refused", SystemCall::Open},
        {"a full disk", SystemCall::Write},
        {"a failed sync", SystemCall::Sync},
        {"a refused rename", SystemCall::Rename},
    };
    write_scan_list({"Doom", "$F", ""});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FailingCall failing(row.call);
        EXPECT_EQ(run(), kFailed);
        EXPECT_GE(failing.failures(), 1);
        EXPECT_EQ(folder.read("result.zrx"), kOldFindings);
        EXPECT_FALSE(folder.exists("result.zrx.part"));
    }
    EXPECT_TRUE(services.message_box.shown.empty());
}

TEST_F(ScanRun, FindingsThatIsAFolderEndsTheRun) {
    std::filesystem::remove(folder.path("result.zrx"));
    std::filesystem::create_directory(folder.path("result.zrx"));
    folder.write("result.zrx/keep", "kept");
    write_scan_list({"Doom", "$F", ""});
    EXPECT_EQ(run(), kFailed);
    EXPECT_EQ(folder.read("result.zrx/keep"), "kept");
    EXPECT_FALSE(folder.exists("result.zrx.part"));
}

TEST_F(ScanRun, ManyFindingsSpanSeveralWrites) {
    std::vector<std::string> lines;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        const std::string name = "Game number " + std::to_string(i);
        lines.insert(lines.end(), {name, i % 3 ? "$F" : "$M", ""});
        if (i % 3) expected += name + "\r\n";
    }
    write_scan_list(lines);
    EXPECT_EQ(run(), kNormalEnd);
    EXPECT_EQ(folder.read("result.zrx"), expected);
}

}  // namespace
}  // namespace zorvan::client
