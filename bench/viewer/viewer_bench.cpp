// Times the viewer's searches on a large room, headless, beside grep doing the
// same job in the same run, and measures the viewer's peak memory there.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_room.h"
#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "timing.h"

namespace zorvan::bench {
namespace {

using server::Form1;

constexpr int kRuns = 15;
constexpr double kKeystrokeGoalMs = 16;
constexpr double kMemoryGoalMiB = 64;

std::unique_ptr<Form1> start_viewer(forms::testing::FakeServices& fakes, const Room& room) {
    auto window = std::make_unique<Form1>(fakes.services, room.folder, "255", "");
    window->form().load();
    return window;
}

// What the memory child does: the whole road once.
int drive(const Room& room) {
    forms::testing::FakeServices fakes;
    auto window = start_viewer(fakes, room);
    window->game.user_set_text(room.filter_text);
    window->game.user_set_text("");
    window->game.user_set_text(room.searched_name);
    window->game.user_key(13);
    window->res.user_select(0);
    return window->res.items().empty() ? 1 : 0;
}

// Peak resident memory of a fresh process driving the viewer, in MiB.
double peak_memory_mib(const Room& room) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' --drive '" + room.folder + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "memory run failed\n");
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void report(const char* what, Timing viewer, const char* tool_name, Timing tool) {
    std::printf("%-42s viewer %7.2f ms (max %7.2f)  %s %7.2f ms  %s/viewer %5.2f\n", what,
                viewer.median_ms, viewer.max_ms, tool_name, tool.median_ms, tool_name,
                tool.median_ms / viewer.median_ms);
}

void time_search_by_name(forms::testing::FakeServices& fakes, const Room& room) {
    auto window = start_viewer(fakes, room);
    window->game.set_text(room.searched_name);
    const Timing viewer = time_runs(kRuns, [&](int) { window->find2.user_click(); });
    const Timing grep = time_command(
        kRuns, "cd '" + room.folder + "' && grep -Fxc '" + room.searched_name + "' result*.zrx");
    report("search by name, 255 x 2,000 lines", viewer, "grep", grep);
    std::printf("%-42s %s, %zu hits\n", "", window->l1.text().c_str(), window->res.items().size());
}

void time_filter(forms::testing::FakeServices& fakes, const Room& room) {
    auto window = start_viewer(fakes, room);
    const std::string longer = room.filter_text + "s";
    const Timing keystroke = time_runs(kRuns * 2, [&](int run) {
        window->game.user_set_text(run % 2 ? room.filter_text : longer);
    });
    const Timing grep = time_command(
        kRuns, "cd '" + room.folder + "' && LC_ALL=C grep -Fic '" + longer + "' config-s.zrx");
    report("filter keystroke, 100,000 names", keystroke, "grep", grep);
    std::printf("%-42s %zu names listed\n", "", window->List1.items().size());
    const Timing refill = time_runs(
        kRuns * 2, [&](int run) { window->game.user_set_text(run % 2 ? "" : room.filter_text); });
    report("filter keystroke to and from empty text", refill, "grep", grep);
    std::printf("%-42s goal %.0f ms a keystroke: %s\n", "", kKeystrokeGoalMs,
                std::max(keystroke.max_ms, refill.max_ms) < kKeystrokeGoalMs ? "met" : "MISSED");
}

void time_start_up(forms::testing::FakeServices& fakes, const Room& room) {
    // Start-up ends with the window ready; the windows are taken down after the
    // timing, as a viewer's own end is not part of its start.
    std::vector<std::unique_ptr<Form1>> started;
    const Timing viewer =
        time_runs(kRuns, [&](int) { started.push_back(start_viewer(fakes, room)); });
    // The shell's nearest job: list the findings files and count the games.
    const Timing shell = time_command(
        kRuns, "cd '" + room.folder + "' && ls result*.zrx && grep -c '' config-s.zrx");
    report("start-up, 255 lookups and 100,000 names", viewer, "shell", shell);
}

int run_all() {
    std::printf("building the room...\n");
    const Room room = make_room({});
    const double memory = peak_memory_mib(room);
    forms::testing::FakeServices fakes;
    time_start_up(fakes, room);
    time_filter(fakes, room);
    time_search_by_name(fakes, room);
    std::printf("%-42s %.1f MiB (goal < %.0f MiB): %s\n", "peak memory of the viewer", memory,
                kMemoryGoalMiB, memory < kMemoryGoalMiB ? "met" : "MISSED");
    remove_room(room);
    return 0;
}

}  // namespace
}  // namespace zorvan::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--drive") == 0) {
        return zorvan::bench::drive(zorvan::bench::room_at(argv[2], {}));
    }
    return zorvan::bench::run_all();
}
