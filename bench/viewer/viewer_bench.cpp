// Times the viewer's searches headless, each beside grep doing the same count
// and a bare read() of the same bytes, in interleaved rounds, at growing room
// sizes; checks that every side counted the same matches; and measures the
// viewer's peak memory.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_room.h"
#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "side_by_side.h"
#include "timing.h"

namespace zorvan::bench {
namespace {

using server::Form1;

constexpr int kRounds = 15;
constexpr double kFilterGoalRatio = 1.3;  // the headless keystroke beside its floor
constexpr double kMemoryGoalMiB = 64;
constexpr int kComputers = 255;
constexpr int kSearchGames = 10000;
const RoomSize kMemoryRoom{100000, kComputers, 20000};

std::unique_ptr<Form1> start_viewer(forms::testing::FakeServices& fakes, const Room& room,
                                    int computers) {
    auto window = std::make_unique<Form1>(fakes.services, zorvan::Path(room.folder),
                                          std::to_string(computers), "");
    window->form().load();
    return window;
}

// The peak resident memory of this process's own image, in kilobytes. (A
// child's rusage would also hold the memory of the parent it was spawned from.)
long long own_peak_kib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
    }
    return 0;
}

// What the memory child does: the whole road once; prints its peak memory.
int drive(const Room& room) {
    forms::testing::FakeServices fakes;
    auto window = start_viewer(fakes, room, kComputers);
    window->game.user_set_text(room.filter_text);
    window->game.user_set_text("");
    window->game.user_set_text(room.searched_name);
    window->game.user_key(13);
    window->res.user_select(0);
    std::printf("%lld\n", own_peak_kib());
    return window->res.items().empty() ? 1 : 0;
}

// Peak resident memory of a fresh process driving the viewer, in MiB.
double peak_memory_mib(const Room& room) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return std::atoll(run_tool({self, "--drive", room.folder}).c_str()) / 1024.0;
}

// Whether any row's viewer and grep counted differently: the run then fails,
// as its times compare unlike work.
bool counts_differed = false;

const char* same_or_not(long long viewer, long long grep) {
    if (viewer == grep) return "same";
    counts_differed = true;
    return "DIFFERENT";
}

// One row: the size, the medians, the ratios and both counts; with a fourth
// median, the floor of read() and filling the list with what was found.
void report(const char* size, double mib, const std::vector<double>& ms, long long viewer_count,
            long long grep_count) {
    std::printf("%12s %7.1f MB  viewer %7.2f ms  grep %7.2f ms  read() %6.2f ms  ", size, mib,
                ms[0], ms[1], ms[2]);
    if (ms.size() > 3) std::printf("read()+list %6.2f ms  ", ms[3]);
    std::printf(" viewer/grep %4.2f  viewer/read() %4.2f  ", ms[0] / ms[1], ms[0] / ms[2]);
    if (ms.size() > 3) std::printf("viewer/(read()+list) %4.2f  ", ms[0] / ms[3]);
    std::printf(" counts %lld, %lld: %s\n", viewer_count, grep_count,
                same_or_not(viewer_count, grep_count));
}

// The games list read with bare read() calls and the names the filter found
// put into List1 again from memory, as lines in the list's one call for a
// run of them (its cheapest fill): what any filter showing them pays.
Side read_and_list_floor(const Room& room, forms::Control& list) {
    auto found = std::make_shared<std::string>();
    for (std::string_view name : list.items()) found->append(name).append("\r\n");
    return {[&room, &list, found] {
        read_floor({games_list_path(room)});
        list.clear();
        list.add_lines(*found);
    }};
}

std::string thousands(long long value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

double mebibytes_of(const std::vector<std::string>& paths) {
    double bytes = 0;
    for (const std::string& path : paths) bytes += std::filesystem::file_size(path);
    return bytes / 1e6;
}

struct Ratios {
    double to_grep = 0, to_floor = 0;
    double to_list_floor = 0;  // to read() and the list's filling, where timed
};

// Search by name over 255 findings files; grep is given the line as it stands
// in the CR LF files, the name and its CR.
Ratios time_search_by_name(int lines_per_computer) {
    const Room room = make_room({kSearchGames, kComputers, lines_per_computer});
    const std::vector<std::string> files = findings_paths(room, kComputers);
    std::vector<std::string> grep{"grep", "-Fxch", room.searched_name + "\r"};
    grep.insert(grep.end(), files.begin(), files.end());
    forms::testing::FakeServices fakes;
    auto window = start_viewer(fakes, room, kComputers);
    window->game.set_text(room.searched_name);
    long long grep_count = 0;
    const std::vector<double> ms =
        time_interleaved(kRounds, {{[&] { window->find2.user_click(); }},
                                   {[&] { grep_count = sum_of_counts(run_tool(grep)); }},
                                   {[&] { read_floor(files); }}});
    const std::string size = thousands(1LL * kComputers * lines_per_computer);
    report(size.c_str(), mebibytes_of(files), ms,
           static_cast<long long>(window->res.items().size()), grep_count);
    remove_room(room);
    return {ms[0] / ms[1], ms[0] / ms[2]};
}

// A keystroke in game, each one changing the text's letter case only, so
// every run lists the same names; grep ignores case as the C locale has it,
// which is the same here, as the typed text is Latin.
Ratios time_filter(int games, const std::string& typed, const std::string& typed_again) {
    const Room room = make_room({games, 0, 0});
    forms::testing::FakeServices fakes;
    auto window = start_viewer(fakes, room, 0);
    long long grep_count = 0, listed = 0;
    int keystroke = 0;
    const std::vector<std::string> grep{"grep", "-Fic", typed, games_list_path(room)};
    window->game.user_set_text(typed);
    // The count is the viewer's own, taken in its side: the list floor fills
    // the same list after it.
    const std::vector<double> ms = time_interleaved(
        kRounds, {{[&] {
                      window->game.user_set_text(keystroke++ % 2 ? typed : typed_again);
                      listed = static_cast<long long>(window->List1.items().size());
                  }},
                  {[&] { grep_count = sum_of_counts(run_tool(grep)); }},
                  {[&] { read_floor({games_list_path(room)}); }},
                  read_and_list_floor(room, window->List1)});
    const std::string size = thousands(games);
    report(size.c_str(), mebibytes_of({games_list_path(room)}), ms, listed, grep_count);
    remove_room(room);
    return {ms[0] / ms[1], ms[0] / ms[2], ms[0] / ms[3]};
}

// Clearing game lists every name; grep -c '' counts every line.
Ratios time_filter_cleared(int games, const std::string& typed) {
    const Room room = make_room({games, 0, 0});
    forms::testing::FakeServices fakes;
    auto window = start_viewer(fakes, room, 0);
    long long grep_count = 0, listed = 0;
    const std::vector<std::string> grep{"grep", "-c", "", games_list_path(room)};
    const Side list_floor = read_and_list_floor(room, window->List1);  // every name, from load()
    const std::vector<double> ms = time_interleaved(
        kRounds, {{[&] {
                       window->game.user_set_text("");
                       listed = static_cast<long long>(window->List1.items().size());
                   },
                   [&] { window->game.user_set_text(typed); }},
                  {[&] { grep_count = sum_of_counts(run_tool(grep)); }},
                  {[&] { read_floor({games_list_path(room)}); }},
                  list_floor});
    const std::string size = thousands(games);
    report(size.c_str(), mebibytes_of({games_list_path(room)}), ms, listed, grep_count);
    remove_room(room);
    return {ms[0] / ms[1], ms[0] / ms[2], ms[0] / ms[3]};
}

const char* met(bool goal) {
    return goal ? "met" : "MISSED";
}

void time_start_up() {
    const Room room = make_room({100000, kComputers, 20});
    forms::testing::FakeServices fakes;
    std::vector<std::unique_ptr<Form1>> started;  // taken down after the timing
    const Timing viewer =
        time_runs(kRounds, [&](int) { started.push_back(start_viewer(fakes, room, kComputers)); });
    const Timing shell = time_command(
        kRounds, "cd '" + room.folder + "' && ls result*.zrx && grep -c '' config-s.zrx");
    std::printf(
        "start-up, 255 lookups and 100,000 names: viewer %.2f ms, shell %.2f ms "
        "(ls and grep -c), shell/viewer %.2f\n",
        viewer.median_ms, shell.median_ms, shell.median_ms / viewer.median_ms);
    remove_room(room);
}

int run_all() {
    std::printf(
        "Search by name, N = 255, grep -Fxch 'name\\r' (medians of %d interleaved rounds)\n"
        "%12s\n",
        kRounds, "lines");
    Ratios headline;
    for (int lines : {4, 40, 400, 4000, 20000}) headline = time_search_by_name(lines);
    std::printf("  goal at 5,100,000 lines: <= 0.8x grep: %s, <= 2x read(): %s\n\n",
                met(headline.to_grep <= 0.8), met(headline.to_floor <= 2));

    std::printf("Filter keystroke (\"ess\" and \"ESS\" in turn), grep -Fic\n%12s\n", "games");
    Ratios filter;
    for (int games : {1000, 10000, 100000, 1000000}) filter = time_filter(games, "ess", "ESS");
    std::printf("  goal at 1,000,000 games: <= %.1fx read()+list: %s\n", kFilterGoalRatio,
                met(filter.to_list_floor <= kFilterGoalRatio));
    std::printf("  the same with a text no name holds (\"zzq\"): the search alone\n");
    time_filter(1000000, "zzq", "ZZQ");
    std::printf("\n");

    std::printf("Filter text cleared (every name listed), grep -c ''\n%12s\n", "games");
    Ratios cleared;
    for (int games : {1000, 10000, 100000, 1000000}) cleared = time_filter_cleared(games, "ess");
    std::printf("  goal at 1,000,000 games: <= %.1fx read()+list: %s\n\n", kFilterGoalRatio,
                met(cleared.to_list_floor <= kFilterGoalRatio));

    time_start_up();
    const Room room = make_room(kMemoryRoom);
    const double memory = peak_memory_mib(room);
    remove_room(room);
    std::printf(
        "peak memory of the viewer, 100,000 names, 255 x 20,000 lines: %.1f MiB "
        "(goal < %.0f MiB): %s\n",
        memory, kMemoryGoalMiB, met(memory < kMemoryGoalMiB));
    if (counts_differed) std::printf("the viewer and grep counted differently in a row above\n");
    return counts_differed ? 1 : 0;
}

}  // namespace
}  // namespace zorvan::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--drive") == 0) {
        return zorvan::bench::drive(zorvan::bench::room_at(argv[2], zorvan::bench::kMemoryRoom));
    }
    return zorvan::bench::run_all();
}
