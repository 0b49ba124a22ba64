// The viewer's filter keystroke in its real Win32 window (under Wine, or on
// Windows): a key through the system's input queue until the window has
// painted the filtered list, beside the same keys headless, and the list box
// refill of the cleared box beside a bare native list box filled with the
// same entries, with and without storage taken first (the floor of a list
// box that holds its own texts, as automation reads them with LB_GETTEXT).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_room.h"
#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "timing.h"
#include "window.h"
#include "window_text.h"
#include "zorvan/native_path.h"

namespace zorvan::bench {
namespace {

using server::Form1;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;
constexpr double kKeystrokeGoalMs = 16;
const int kGameCounts[] = {1000, 10000, 100000, 1000000};

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One typed key: its virtual-key code and the text the game box holds after it.
struct Keystroke {
    WORD key;
    std::string text_after;
};

std::vector<Keystroke> keystrokes(const std::string& typed) {
    std::vector<Keystroke> keys;
    for (std::size_t i = 1; i <= typed.size(); ++i) {
        const auto key = static_cast<WORD>(VkKeyScanW(static_cast<wchar_t>(typed[i - 1])) & 0xff);
        keys.push_back({key, typed.substr(0, i)});
    }
    for (std::size_t i = typed.size(); i-- > 0;) keys.push_back({VK_BACK, typed.substr(0, i)});
    return keys;
}

void press(WORD key) {
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

struct KeyTimes {
    std::vector<double> all_ms;
    double clearing_ms = 0;
    std::vector<std::size_t> listed;  // List1's entry count after each key of the last round
};

void note(KeyTimes& times, const Keystroke& key, double ms, std::size_t listed, int round) {
    times.all_ms.push_back(ms);
    if (key.text_after.empty()) times.clearing_ms = std::max(times.clearing_ms, ms);
    if (round == kRounds - 1) times.listed.push_back(listed);
}

KeyTimes time_window_keys(const Room& room) {
    forms::testing::FakeServices fakes;
    Form1 viewer(fakes.services, zorvan::native_path(room.folder), "255", "");
    viewer.form().load();
    forms::win32::FormWindow window(viewer.form());
    window.show();
    viewer.form().set_focus(&viewer.game);
    window.pump_pending();
    KeyTimes times;
    for (int round = 0; round < kRounds; ++round) {
        for (const Keystroke& key : keystrokes(room.filter_text)) {
            const auto start = Clock::now();
            press(key.key);
            // Until the key has arrived, its reaction has run, and nothing is
            // left to paint (the lists' redraw comes back on in a posted message).
            do {
                window.pump_pending();
            } while (viewer.game.text() != key.text_after || GetQueueStatus(QS_ALLINPUT) != 0);
            GdiFlush();
            note(times, key, ms_since(start), viewer.List1.items().size(), round);
        }
    }
    return times;
}

KeyTimes time_headless_keys(const Room& room) {
    forms::testing::FakeServices fakes;
    Form1 viewer(fakes.services, zorvan::native_path(room.folder), "255", "");
    viewer.form().load();
    KeyTimes times;
    for (int round = 0; round < kRounds; ++round) {
        for (const Keystroke& key : keystrokes(room.filter_text)) {
            const auto start = Clock::now();
            viewer.game.user_set_text(key.text_after);
            note(times, key, ms_since(start), viewer.List1.items().size(), round);
        }
    }
    return times;
}

// A bare list box as the viewer's, filled with `entries` between redraw off
// and on, storage taken first or not; the texts are converted beforehand.
double time_bare_fill(const std::vector<std::wstring>& entries, bool take_storage) {
    HWND list =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                        WS_POPUP | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, 0,
                        0, 160, 95, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const auto start = Clock::now();
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    if (take_storage) SendMessageW(list, LB_INITSTORAGE, entries.size(), entries.size() * 40);
    for (const std::wstring& entry : entries)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const double ms = ms_since(start);
    const auto count = static_cast<std::size_t>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    DestroyWindow(list);
    return count == entries.size() ? ms : -1;
}

std::vector<std::wstring> catalogue(const Room& room) {
    forms::testing::FakeServices fakes;
    Form1 viewer(fakes.services, zorvan::native_path(room.folder), "255", "");
    viewer.form().load();
    std::vector<std::wstring> entries;
    for (std::string_view entry : viewer.List1.items())
        entries.push_back(forms::win32::wide_text(entry));
    return entries;
}

void report(int games, const Room& room) {
    const KeyTimes window = time_window_keys(room);
    const KeyTimes headless = time_headless_keys(room);
    const std::vector<std::wstring> entries = catalogue(room);
    const double bare = time_bare_fill(entries, false);
    const double bare_stored = time_bare_fill(entries, true);
    const double window_max = *std::max_element(window.all_ms.begin(), window.all_ms.end());
    std::printf("%9d  %8.2f %8.2f %8.2f   %7.2f %7.2f   %8.2f %8.2f   %5.2f  %s%s\n", games,
                median(window.all_ms), window_max, window.clearing_ms, median(headless.all_ms),
                headless.clearing_ms, bare, bare_stored, window.clearing_ms / bare_stored,
                window_max < kKeystrokeGoalMs ? "met" : "MISSED",
                window.listed == headless.listed ? "" : "  (the lists differ!)");
}

int run_all() {
    std::printf("filter keystroke in the shown Win32 window, N = 255 (%d rounds of typing and\n",
                kRounds);
    std::printf("taking it back), beside the same keys headless and a bare list box filled\n");
    std::printf("with the whole catalogue (redraw off; then with LB_INITSTORAGE first); ms\n");
    std::printf("%9s  %26s   %15s   %17s   %s\n", "games", "window median/max/clear",
                "headless med/clr", "bare fill/stored", "clear/stored");
    for (int games : kGameCounts) {
        const Room room = make_room({games, 255, 10});
        report(games, room);
        remove_room(room);
    }
    return 0;
}

}  // namespace
}  // namespace zorvan::bench

int main() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    return zorvan::bench::run_all();
}
