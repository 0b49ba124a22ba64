// The viewer as the operator meets it on Linux: the real program started until
// its window is mapped, and a key typed into the shown window's game box
// until the window has redrawn the filtered list, each beside its own
// baseline in the same run (the empty room; the same keys with no window).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_room.h"
#include "display.h"
#include "fl_headers.h"
#include "forms/testing/fakes.h"
#include "mapped_window.h"
#include "sERVER/Form1.h"
#include "timing.h"
#include "window.h"
#include "x_keys.h"

namespace zorvan::bench {
namespace {

namespace fs = std::filesystem;
using server::Form1;

constexpr int kStarts = 15;
constexpr int kRounds = 5;
// Goals: every keystroke within a 60 Hz frame up to 100,000 games; at
// 1,000,000 the median within it and the slowest under 25 ms. Start-up at
// most 1.3x the empty room at 100,000 games and 2x at 1,000,000.
constexpr double kKeystrokeGoalMs = 16;
constexpr double kSlowestKeyGoalAtMillionMs = 25;
constexpr double kStartGoalRatio = 1.3;
constexpr double kStartGoalRatioAtMillion = 2;
const int kGameCounts[] = {1000, 10000, 100000, 1000000};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One typed key: the text the game box holds after it, and the key itself.
struct Keystroke {
    unsigned long key;  // X key symbol
    std::string text_after;
};

// The filter text typed a letter at a time, then taken back to an empty box,
// which lists the whole catalogue again.
std::vector<Keystroke> keystrokes(const std::string& typed) {
    std::vector<Keystroke> keys;
    for (std::size_t i = 1; i <= typed.size(); ++i)
        keys.push_back({static_cast<unsigned char>(typed[i - 1]), typed.substr(0, i)});
    for (std::size_t i = typed.size(); i-- > 0;)
        keys.push_back({kBackSpaceKey, typed.substr(0, i)});
    return keys;
}

struct KeyTimes {
    std::vector<double> all_ms;
    double clearing_ms = 0;           // the slowest key that emptied the box
    std::vector<std::size_t> listed;  // List1's entry count after each key of the last round
};

void note(KeyTimes& times, const Keystroke& key, double ms, std::size_t listed, int round) {
    times.all_ms.push_back(ms);
    if (key.text_after.empty()) times.clearing_ms = std::max(times.clearing_ms, ms);
    if (round == kRounds - 1) times.listed.push_back(listed);
}

// The viewer's window shown on the display, the keyboard focus in game.
class ShownViewer {
  public:
    ShownViewer(forms::Services& services, const Room& room)
        : viewer_(services, zorvan::Path(room.folder), "255", "") {
        viewer_.form().load();
        window_ = std::make_unique<forms::fltk::FormWindow>(viewer_.form());
        window_->show();
        Fl_Window& shown = window_->window();
        pump_until([&] { return shown.shown() && viewable(); });
        // As the window tests do; a window manager may still be framing the window.
        const std::string focus = "xdotool windowfocus --sync " + std::to_string(fl_xid(&shown));
        if (std::system(focus.c_str()) != 0) std::fprintf(stderr, "no keyboard focus\n");
        viewer_.form().set_focus(&viewer_.game);
        pump_until([&] { return Fl::focus() == window_->widget(viewer_.game); });
    }

    // From the key's press to the redrawn window, the X server's work included.
    double type(const Keystroke& key) {
        const auto start = std::chrono::steady_clock::now();
        press_key(fl_display, key.key);
        Fl_Window& shown = window_->window();
        // Fl::check() draws what is damaged and takes what has arrived, never waiting.
        while (viewer_.game.text() != key.text_after || shown.damage() != 0) Fl::check();
        XSync(fl_display, False);
        const auto stop = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(stop - start).count();
    }

    std::size_t listed() const { return viewer_.List1.items().size(); }

  private:
    bool viewable() const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(fl_display, fl_xid(&window_->window()), &attributes) &&
               attributes.map_state == IsViewable;
    }
    template <class Done>
    static void pump_until(Done done) {
        forms::fltk::FormWindow::pump_until(done, 10);
    }

    Form1 viewer_;
    std::unique_ptr<forms::fltk::FormWindow> window_;
};

KeyTimes time_window_keys(const Room& room) {
    forms::testing::FakeServices fakes;
    ShownViewer shown(fakes.services, room);
    KeyTimes times;
    for (int round = 0; round < kRounds; ++round) {
        for (const Keystroke& key : keystrokes(room.filter_text)) {
            const double ms = shown.type(key);
            note(times, key, ms, shown.listed(), round);
        }
    }
    return times;
}

KeyTimes time_headless_keys(const Room& room) {
    forms::testing::FakeServices fakes;
    Form1 viewer(fakes.services, zorvan::Path(room.folder), "255", "");
    viewer.form().load();
    KeyTimes times;
    for (int round = 0; round < kRounds; ++round) {
        for (const Keystroke& key : keystrokes(room.filter_text)) {
            const Timing one =
                time_runs(1, [&](int) { viewer.game.user_set_text(key.text_after); });
            note(times, key, one.median_ms, viewer.List1.items().size(), round);
        }
    }
    return times;
}

bool keys_meet_goal(int games, double median_ms, double slowest_ms) {
    if (games < 1000000) return slowest_ms < kKeystrokeGoalMs;
    return median_ms < kKeystrokeGoalMs && slowest_ms < kSlowestKeyGoalAtMillionMs;
}

void report_keys(int games, const KeyTimes& window, const KeyTimes& headless) {
    const double window_median = median(window.all_ms), headless_median = median(headless.all_ms);
    const double window_max = *std::max_element(window.all_ms.begin(), window.all_ms.end());
    const double headless_max = *std::max_element(headless.all_ms.begin(), headless.all_ms.end());
    std::printf("%9d  %7.2f %7.2f %7.2f   %7.2f %7.2f %7.2f   %5.2f %5.2f  %s%s\n", games,
                window_median, window_max, window.clearing_ms, headless_median, headless_max,
                headless.clearing_ms, window_median / headless_median, window_max / headless_max,
                keys_meet_goal(games, window_median, window_max) ? "met" : "MISSED",
                window.listed == headless.listed ? "" : "  (the lists differ!)");
}

// A room with the viewer copied in, as it is run from its own folder.
struct StartRoom {
    std::string label;
    Room room;
    std::vector<std::string> argv;
    std::vector<double> ms;
};

StartRoom start_room(const std::string& label, const RoomSize& size, const char* argument) {
    Room room = make_room(size);
    const fs::path program = fs::path(room.folder) / "Zorvan-Server";
    fs::copy_file(ZORVAN_VIEWER_PROGRAM, program);
    return {label, room, {program.string(), argument}, {}};
}

void time_keys(const std::vector<StartRoom>& rooms) {
    std::printf("filter keystroke in the shown window beside the same keys headless, N = 255\n");
    std::printf("(%d rounds of typing \"%s\" and taking it back; ms)\n", kRounds,
                rooms.back().room.filter_text.c_str());
    std::printf("%9s  %23s   %23s   %11s  %s\n", "games", "window median/max/clear",
                "headless median/max/clear", "median/max",
                "goal: < 16 ms; at 1,000,000 the "
                "median < 16 ms, the slowest < 25 ms");
    for (std::size_t i = 1; i < rooms.size(); ++i) {
        const Room& room = rooms[i].room;
        report_keys(kGameCounts[i - 1], time_window_keys(room), time_headless_keys(room));
    }
}

void time_start_ups(std::vector<StartRoom>& rooms) {
    // Interleaved, so a noisy moment of the machine falls on every room alike.
    for (int run = 0; run < kStarts; ++run) {
        for (StartRoom& room : rooms) room.ms.push_back(time_to_mapped_window(room.argv));
    }
    const double empty = median(rooms.front().ms);
    std::printf("\nstart-up to the mapped window, median of %d interleaved starts\n", kStarts);
    for (const StartRoom& room : rooms) {
        const double ms = median(room.ms);
        std::printf("  %-30s %7.2f ms  %5.2fx the empty room\n", room.label.c_str(), ms,
                    ms / empty);
    }
    const double at_100000 = median(rooms[3].ms) / empty;
    const double at_1000000 = median(rooms[4].ms) / empty;
    std::printf("  goal <= %.1fx the empty room at 100,000 games: %s\n", kStartGoalRatio,
                at_100000 <= kStartGoalRatio ? "met" : "MISSED");
    std::printf("  goal <= %.1fx the empty room at 1,000,000 games: %s\n", kStartGoalRatioAtMillion,
                at_1000000 <= kStartGoalRatioAtMillion ? "met" : "MISSED");
}

int run_all() {
    if (!forms::fltk::display_ready()) {
        std::fprintf(stderr, "no X display (run it through bench/viewer/window_run)\n");
        return 1;
    }
    std::printf("building the rooms...\n");
    std::vector<StartRoom> rooms;
    rooms.push_back(start_room("empty room (N = 0, 1 game)", {1, 0, 1}, "0"));
    for (int games : kGameCounts) {
        const std::string label = "N = 255, " + std::to_string(games) + " games";
        rooms.push_back(start_room(label, {games, 255, 10}, "255"));
    }
    time_keys(rooms);
    time_start_ups(rooms);
    for (const StartRoom& room : rooms) remove_room(room.room);
    return 0;
}

}  // namespace
}  // namespace zorvan::bench

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    return zorvan::bench::run_all();
}
