// The real Zorvan-Client, copied into a fresh folder beside a scan list and
// run with no display at a chosen local time: the Linux program directly, the
// Windows programs under Wine from the folders ZORVAN_WINDOWS_BIN_DIR (x64)
// and ZORVAN_WINDOWS_X86_BIN_DIR (32-bit, in its 32-bit prefix) name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "zorvan/cp1251.h"
#include "zorvan/testing/child_process.h"
#include "zorvan/testing/small_disk.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::client {
namespace {

namespace fs = std::filesystem;
using zorvan::testing::ChildResult;
using zorvan::testing::crlf_lines;
using zorvan::testing::read_bytes;
using zorvan::testing::run_child;
using zorvan::testing::SmallDisk;
using zorvan::testing::TempFolder;
using zorvan::testing::write_bytes;

struct Platform {
    const char* name;
    std::string program;  // the built executable
    bool wine;
    bool x86 = false;  // a 32-bit program, run in Wine's 32-bit prefix
};

void PrintTo(const Platform& platform, std::ostream* out) {
    *out << platform.name;
}

// A Windows build is a build of its own: its folder is given, never guessed.
std::string windows_program(const char* folder_variable) {
    const char* folder = std::getenv(folder_variable);
    return folder && *folder ? std::string(folder) + "/Zorvan-Client.exe" : "";
}

// A sanitizer build of the program refuses to start behind faketime's
// preloaded library unless told that the order is intended.
std::string asan_options() {
    const char* set = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=verify_asan_link_order=0") +
           (set ? std::string(":") + set : "");
}

// Wine's runner, in the 32-bit prefix for a 32-bit program.
std::vector<std::string> wine_run(const Platform& platform) {
    std::vector<std::string> argv = {ZORVAN_SOURCE_DIR "/script/wine-run"};
    if (platform.x86) argv.push_back("--x86");
    return argv;
}

// The Wine server is started here, without faketime, so that a server started
// by a faked run cannot serve other programs with a faked clock.
void start_wine_server(const Platform& platform) {
    static bool started[2] = {};
    if (started[platform.x86]) return;
    std::vector<std::string> argv = wine_run(platform);
    argv.insert(argv.end(), {"--server", "30"});
    run_child(argv);
    started[platform.x86] = true;
}

// faketime's library does not reach 32-bit Wine; there the time zone moves the
// local clock instead: a zone as far from UTC as "YYYY-MM-DD HH:MM:SS" is from
// now (its time of day; the date stays today's).
std::string time_zone_showing(const std::string& time) {
    int hour = 0, minute = 0, second = 0;
    std::sscanf(time.c_str(), "%*d-%*d-%*d %d:%d:%d", &hour, &minute, &second);
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    constexpr long long kDay = 24 * 3600;
    long long ahead = ((hour * 3600LL + minute * 60 + second - now) % kDay + kDay) % kDay;
    if (ahead > kDay / 2) ahead -= kDay;
    // The zone's offset is what is added to local time to give UTC.
    const long long offset = -ahead, size = offset < 0 ? -offset : offset;
    char zone[32];
    std::snprintf(zone, sizeof zone, "TZ=ZZZ%c%lld:%02lld:%02lld", offset < 0 ? '-' : '+',
                  size / 3600, size / 60 % 60, size % 60);
    return zone;
}

// The same file seen from Wine: on drive Z:, with backslashes.
std::string wine_path(std::string path) {
    for (char& c : path) c = c == '/' ? '\\' : c;
    return "Z:" + path;
}

class EndToEnd : public ::testing::TestWithParam<Platform> {
  protected:
    void SetUp() override {
        if (GetParam().program.empty()) {
            GTEST_SKIP() << "no folder of " << GetParam().name << " programs is named "
                         << "(ZORVAN_WINDOWS_BIN_DIR, ZORVAN_WINDOWS_X86_BIN_DIR)";
        }
        ASSERT_TRUE(fs::exists(GetParam().program)) << GetParam().program << " is not built";
        if (GetParam().wine) start_wine_server(GetParam());
        use_program_folder(scratch.fs_path().string());
    }

    void use_program_folder(const std::string& folder) {
        program_folder = folder;
        fs::create_directories(folder);
        installed = folder + "/" + fs::path(GetParam().program).filename().string();
        fs::copy_file(GetParam().program, installed, fs::copy_options::overwrite_existing);
        write_bytes(program_folder + "/game.exe", "MZ");
        write_bytes(program_folder + "/.hidden.exe", "MZ");
        write_bytes(program_folder + "/marked.exe", "MZ");
        // Wine keeps the hidden attribute in this extended attribute.
        setxattr((program_folder + "/marked.exe").c_str(), "user.DOSATTRIB", "0x2", 3, 0);
        fs::create_directories(program_folder + "/games");
    }

    // A name in the program folder as the program under test spells it: a
    // Linux path, or a Wine path on drive Z:, in code page 1251.
    std::string path(const std::string& name) const {
        const std::string native = program_folder + "/" + name;
        return utf8_to_cp1251(GetParam().wine ? wine_path(native) : native).value_or("?");
    }
    // The program's own hidden file: a dot name on Linux, the attribute on Windows.
    std::string hidden_path() const { return path(GetParam().wine ? "marked.exe" : ".hidden.exe"); }

    // `wrapper` goes before the whole command (a tracer that injects faults).
    ChildResult run(const std::string& time, const std::string& argument = "start",
                    const std::vector<std::string>& wrapper = {}) {
        std::vector<std::string> argv = wrapper;
        // NO_FAKE_STAT: with faked file times Wine takes its prefix for outdated
        // and rebuilds it on every start.
        std::vector<std::string> environment = {"NO_FAKE_STAT=1", asan_options()};
        if (GetParam().x86) {
            environment.push_back(time_zone_showing(time));
        } else {
            argv.insert(argv.end(), {"faketime", time});
        }
        if (GetParam().wine) {
            const std::vector<std::string> wine = wine_run(GetParam());
            argv.insert(argv.end(), wine.begin(), wine.end());
            argv.push_back(wine_path(installed));
        } else {
            argv.push_back(installed);
        }
        if (!argument.empty()) argv.push_back(argument);
        ChildResult result = run_child(argv, environment);
        EXPECT_FALSE(result.timed_out) << "the program did not end: " << result.error_output;
        return result;
    }

    void write_scan_list(const std::vector<std::string>& lines) const {
        write_bytes(program_folder + "/config-c.zrx", crlf_lines(lines));
    }
    std::string findings() const { return read_bytes(program_folder + "/result.zrx"); }
    void write_findings(const std::string& bytes) const {
        write_bytes(program_folder + "/result.zrx", bytes);
    }

    TempFolder scratch;
    std::string program_folder;
    std::string installed;
};

const char* const kAfternoon = "2026-01-05 15:00:00";

TEST_P(EndToEnd, FindingsMatchByteForByte) {
    const std::string cyrillic = cp1251("Сапёр");
    write_findings("Old\r\n");
    write_scan_list({"First",   path("game.exe"),    path("missing.exe"),
                     "Second",  path("missing.exe"), path("game.exe"),
                     "Both",    path("game.exe"),    path("game.exe"),
                     "Neither", path("missing.exe"), "",
                     "Hidden",  hidden_path(),       "",
                     "Folder",  path("games"),       "",
                     cyrillic,  path("game.exe"),    "",
                     "First",   path("game.exe"),    ""});
    const ChildResult result = run(kAfternoon);
    EXPECT_EQ(result.exit_status, 0) << result.error_output;
    EXPECT_EQ(findings(), crlf_lines({"First", "Second", "Both", cyrillic, "First"}));
    EXPECT_FALSE(fs::exists(program_folder + "/result.zrx.part"));
}

TEST_P(EndToEnd, TimeGate) {
    struct Row {
        const char* time;
        const char* argument;
        bool runs;
    };
    // The faked clock runs on from the given time, and a Wine start takes a
    // while: the last minutes are tested at their start, not their end.
    const Row rows[] = {
        {"2026-01-05 07:40:00", "", true},  {"2026-01-05 06:59:00", "", false},
        {"2026-01-05 07:00:00", "", true},  {"2026-01-05 08:59:00", "", true},
        {"2026-01-05 09:00:00", "", false}, {kAfternoon, "start", true},
        {kAfternoon, "Start", false},
    };
    write_scan_list({"Doom", path("missing.exe"), path("game.exe")});
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.time) + " \"" + row.argument + '"');
        write_findings("Old\r\n");
        const ChildResult result = run(row.time, row.argument);
        EXPECT_EQ(result.exit_status, 0) << result.error_output;
        EXPECT_EQ(findings(), row.runs ? "Doom\r\n" : "Old\r\n");
    }
}

TEST_P(EndToEnd, MissingScanListKeepsTheOldFindings) {
    write_findings("Old\r\n");
    const ChildResult result = run(kAfternoon);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(findings(), "Old\r\n");
    // With no display the Linux program puts its message on the error output.
    if (!GetParam().wine) {
        EXPECT_NE(result.error_output.find("No Config File"), std::string::npos);
        EXPECT_NE(result.error_output.find(program_folder + "/config-c.zrx"), std::string::npos)
            << result.error_output;
    }
}

TEST_P(EndToEnd, ScanListEndingInsideItsFirstEntryEmptiesTheFindings) {
    write_findings("Old\r\n");
    write_scan_list({"Doom", path("game.exe")});
    const ChildResult result = run(kAfternoon);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_TRUE(fs::exists(program_folder + "/result.zrx"));
    EXPECT_EQ(findings(), "");
}

// A scan list that cannot be read to its end (an I/O error, injected by
// strace into the program's reads of that file) gives no findings file made
// of part of the list: the old one stays, and the run fails.
TEST_P(EndToEnd, ScanListThatCannotBeReadKeepsTheOldFindings) {
    std::vector<std::string> lines;
    // Entries past the first read block, so that a later read fails too.
    for (int i = 0; i < 3000; ++i) {
        lines.insert(lines.end(),
                     {"Game " + std::to_string(i) + std::string(60, '.'), path("game.exe"), ""});
    }
    write_scan_list(lines);
    const std::string scan_list = program_folder + "/config-c.zrx";
    for (const char* failing_read : {"1", "2"}) {
        SCOPED_TRACE(std::string("read number ") + failing_read);
        write_findings("Old\r\n");
        const ChildResult result = run(
            kAfternoon, "start",
            {"strace", "-f", "-o", "/dev/null", "-P", scan_list, "-e", "trace=read,pread64,readv",
             "-e", std::string("inject=read,pread64,readv:error=EIO:when=") + failing_read});
        EXPECT_EQ(result.exit_status, 1) << result.error_output;
        EXPECT_EQ(findings(), "Old\r\n");
        EXPECT_FALSE(fs::exists(program_folder + "/result.zrx.part"));
    }
}

TEST_P(EndToEnd, SevenLineListTestsTwoEntries) {
    write_scan_list({"A", path("game.exe"), "", "B", path("missing.exe"), path("game.exe"), "C"});
    const ChildResult result = run(kAfternoon);
    EXPECT_EQ(result.exit_status, 0) << result.error_output;
    EXPECT_EQ(findings(), "A\r\nB\r\n");
}

// Whatever stands at the temporary name neither blocks a run nor redirects
// it: a file there (read-only too) is replaced by a new one; what cannot be
// removed without harm (a folder; under Wine a FIFO, and a Linux symbolic
// link, which Wine shows as the file it leads to) stays, and the run writes
// beside it under a fresh name. Nothing outside the folder changes, and
// every later run works as well.
TEST_P(EndToEnd, WhateverStandsAtTheTemporaryNameNeitherBlocksNorRedirectsTheRun) {
    struct Row {
        const char* name;
        void (*make)(const fs::path& outside, const fs::path& staged);
        bool stays_on_linux, stays_under_wine;
    };
    const Row rows[] = {
        {"hard link", [](const fs::path& o, const fs::path& s) { fs::create_hard_link(o, s); },
         false, false},
        {"symbolic link", [](const fs::path& o, const fs::path& s) { fs::create_symlink(o, s); },
         false, true},
        {"symbolic link to a read-only file",
         [](const fs::path& o, const fs::path& s) {
             fs::permissions(o, fs::perms::owner_read | fs::perms::group_read);
             fs::create_symlink(o, s);
         },
         false, true},
        {"read-only file",
         [](const fs::path&, const fs::path& s) {
             write_bytes(s, "Left\r\n");
             fs::permissions(s, fs::perms::owner_read | fs::perms::group_read);
         },
         false, false},
        {"folder", [](const fs::path&, const fs::path& s) { fs::create_directory(s); }, true, true},
        {"FIFO", [](const fs::path&, const fs::path& s) { mkfifo(s.c_str(), 0644); }, false, true},
    };
    const fs::path outside = scratch.fs_path() / "outside.txt";
    const fs::path staged = fs::path(program_folder) / "result.zrx.part";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        write_bytes(outside, "Not ours\r\n");
        row.make(outside, staged);
        const fs::perms outside_perms = fs::status(outside).permissions();
        for (const std::string game : {"Doom", "Quake"}) {
            write_scan_list({game, path("game.exe"), ""});
            const ChildResult result = run(kAfternoon);
            EXPECT_EQ(result.exit_status, 0) << result.error_output;
            EXPECT_EQ(findings(), game + "\r\n");
        }
        EXPECT_EQ(read_bytes(outside), "Not ours\r\n");
        EXPECT_EQ(fs::status(outside).permissions(), outside_perms);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(program_folder + "/result.zrx")));
        EXPECT_EQ(fs::exists(fs::symlink_status(staged)),
                  GetParam().wine ? row.stays_under_wine : row.stays_on_linux);
        EXPECT_FALSE(fs::exists(program_folder + "/result.zrx.1.part"));
        fs::remove_all(staged);
        fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// Someone with write access to the folder renames a link over the temporary
// name while the run syncs the findings (strace holds the first sync a
// while). Renaming the temporary name then would put the link in place, not
// the findings: the run fails instead, and the old findings file stays, as
// does the file the link leads to.
TEST_P(EndToEnd, LinkRenamedOverTheTemporaryNameDuringTheRunFailsIt) {
    const fs::path outside = scratch.fs_path() / "outside.txt";
    const fs::path planted = scratch.fs_path() / "planted";
    const fs::path staged = fs::path(program_folder) / "result.zrx.part";
    write_bytes(outside, "Not ours\r\n");
    fs::create_symlink(outside, planted);
    write_scan_list({"Doom", path("game.exe"), ""});
    write_findings("Old\r\n");
    std::atomic<bool> ended = false;
    std::thread planter([&] {
        while (!ended && !fs::exists(fs::symlink_status(staged))) std::this_thread::yield();
        if (!ended) fs::rename(planted, staged);
    });
    const ChildResult result = run(kAfternoon, "start",
                                   {"strace", "-f", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                                    "inject=fsync:delay_enter=1500000:when=1"});
    ended = true;
    planter.join();
    ASSERT_FALSE(fs::exists(fs::symlink_status(planted))) << "the link was never planted";
    EXPECT_EQ(result.exit_status, 1) << result.error_output;
    EXPECT_EQ(read_bytes(outside), "Not ours\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(program_folder + "/result.zrx")));
    EXPECT_EQ(findings(), "Old\r\n");
}

TEST_P(EndToEnd, ProgramFolderWithCyrillicName) {
    use_program_folder((scratch.fs_path() / "Игры и программы").string());
    write_scan_list({"Doom", path("game.exe"), ""});
    const ChildResult result = run(kAfternoon);
    EXPECT_EQ(result.exit_status, 0) << result.error_output;
    EXPECT_EQ(findings(), "Doom\r\n");
}

// The program's own files are reached in the system's own spelling of its
// folder; only the message shows the folder as code page 1251 can.
TEST_P(EndToEnd, ProgramFolderWhoseNameCodePage1251CannotHold) {
    struct Row {
        const char* folder;
        const char* shown;  // the scan list's path as the message gives it
    };
    const Row rows[] = {{"Müller", "/M?ller/config-c.zrx"}, {"日本", "/?\?/config-c.zrx"}};
    const std::string outside = (scratch.fs_path() / "outside.exe").string();
    write_bytes(outside, "MZ");
    const std::string game = *utf8_to_cp1251(GetParam().wine ? wine_path(outside) : outside);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        use_program_folder((scratch.fs_path() / row.folder).string());
        write_findings("Old\r\n");
        const ChildResult missing = run(kAfternoon);
        EXPECT_EQ(missing.exit_status, 1);
        if (!GetParam().wine) {
            EXPECT_NE(missing.error_output.find(row.shown), std::string::npos)
                << missing.error_output;
        }
        write_scan_list({"Doom", game, ""});
        const ChildResult result = run(kAfternoon);
        EXPECT_EQ(result.exit_status, 0) << result.error_output;
        EXPECT_EQ(findings(), "Doom\r\n");
    }
}

TEST_P(EndToEnd, FullDiskEndsTheRunAndKeepsTheOldFindings) {
    // Room for the program itself, the scan list and a little more.
    const std::string disk_folder = (scratch.fs_path() / "disk").string();
    SmallDisk disk(disk_folder, fs::file_size(GetParam().program) + 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
    use_program_folder(disk_folder);
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        lines.insert(lines.end(),
                     {std::to_string(i) + std::string(500, 'n'), path("game.exe"), ""});
    }
    write_scan_list(lines);
    write_findings("Old\r\n");
    ASSERT_TRUE(disk.fill_up(disk_folder + "/filler", 48 * 1024));

    const ChildResult result = run(kAfternoon);
    EXPECT_EQ(result.exit_status, 1) << result.error_output;
    EXPECT_EQ(findings(), "Old\r\n");
    EXPECT_FALSE(fs::exists(program_folder + "/result.zrx.part"));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, EndToEnd,
    ::testing::Values(Platform{"Linux", ZORVAN_BIN_DIR "/Zorvan-Client", false},
                      Platform{"Windows", windows_program("ZORVAN_WINDOWS_BIN_DIR"), true},
                      Platform{"WindowsX86", windows_program("ZORVAN_WINDOWS_X86_BIN_DIR"), true,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvan::client
