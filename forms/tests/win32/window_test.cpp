// A small form of every control kind shown as a real window, driven through
// window messages as a user and through the model as the program would.
#include "window.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dpi.h"
#include "forms/run.h"
#include "forms/services.h"
#include "forms/twips.h"
#include "one_window_at_a_time.h"
#include "window_text.h"
#include "zorvan/cp1251.h"

namespace forms::win32 {
namespace {

const unsigned char kPixels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
// The image's appearance keeps a pointer to this, so it lives at namespace scope and outlasts
// every form of the tests.
const forms::Picture kPicture{2, 2, kPixels};

// Expected texts take the same road as the model's: from the source's UTF-8 to code page 1251,
// then to the wide text Windows gives back.
std::wstring wide(const char* utf8) {
    return forms::win32::wide_text(zorvan::cp1251(utf8));
}

// Members are destroyed in reverse order, and this order relies on it: the window goes first,
// while the form it shows and the log its handlers write to still exist, and the turn is given up
// last, when no window is left on the display.
class WindowTest : public ::testing::Test {
  protected:
    OneWindowAtATime turn;
    Form form{"Form", zorvan::cp1251("Проба"), 6000, 4500};
    Control& frame =
        form.add(Kind::Frame, "frame", nullptr, {120, 0, 4000, 3600}, zorvan::cp1251("Рамка"));
    Control& box = form.add(Kind::TextBox, "box", &frame, {120, 360, 2000, 285});
    Control& list = form.add(Kind::ListBox, "list", &frame, {120, 720, 2000, 1500});
    Control& combo = form.add(Kind::ComboBox, "combo", &frame, {2280, 360, 1200, 315}, " ");
    Control& label = form.add(Kind::Label, "label", &frame, {120, 2400, 2000, 495});
    Control& button =
        form.add(Kind::Button, "button", nullptr, {4300, 360, 1200, 375}, zorvan::cp1251("Искать"));
    Control& image = form.add(Kind::Image, "image", nullptr, {4300, 900, 1500, 600});
    std::vector<std::string> events;
    std::unique_ptr<FormWindow> window;

    // Looks, focus order and entries are set before the window exists, so the window has to build
    // its widgets from the model's state and not from change notices. Tests that change the model
    // later cover the other way.
    void SetUp() override {
        label.appearance.centred = true;
        label.appearance.bold = true;
        label.appearance.points = 8.25;
        label.appearance.font_family = "MS Sans Serif";
        label.appearance.charset = 204;
        image.appearance.picture = &kPicture;
        form.set_focus_order({&box, &list, &combo, &button});
        for (const char* entry : {"Doom", "Квейк", "Тетрис"}) list.add_item(zorvan::cp1251(entry));
        record(box);
        record(list);
        record(combo);
        record(button);
        record(image);
        // Loading comes before the window is made and gives the focus to the first control in the
        // order, the text box, where the shown window must then put the keyboard focus.
        form.load();
        window = std::make_unique<FormWindow>(form);
        // A skip in SetUp keeps the test body from running, so the tests may use the window
        // without checking it again.
        if (!window->created()) GTEST_SKIP() << "Wine cannot make windows here (no X display?)";
        window->show();
        window->pump_pending();
        // Whatever loading and showing raised is dropped; each test's log starts with its own
        // actions.
        events.clear();
    }

    void record(Control& control) {
        const std::string name = control.name();
        // The control is captured by reference and belongs to the form, so it outlives this call;
        // the name is a local and has to be copied. A control without entries logs an empty
        // selection, hence "button Click " with its trailing blank.
        control.Click = [this, &control, name] {
            events.push_back(name + " Click " + control.selected_item());
        };
        control.Change = [this, &control, name] {
            events.push_back(name + " Change " + control.text());
        };
        control.KeyPress = [this, name](int key) {
            events.push_back(name + " Key " + std::to_string(key));
        };
    }

    HWND of(const Control& control) const { return window->widget_handle(control); }

    std::wstring text_of(HWND widget) const {
        // The buffer starts as zeros, so a widget that gives no text reads as an empty string. At
        // most 255 characters come back, as the size passed includes the terminator.
        wchar_t text[256] = {};
        SendMessageW(widget, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
        return text;
    }

    std::wstring list_entry(int index) const {
        wchar_t text[256] = {};
        // LB_GETTEXT is given no buffer size, so an entry read this way must fit into 255
        // characters and the terminator.
        SendMessageW(of(list), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
        return text;
    }

    void type(HWND target, std::wstring characters) {
        // Posted and not sent, so the characters pass through the window's message loop as real
        // typing does. They arrive as ready characters, without the key-down that press() gives.
        for (wchar_t typed : characters) PostMessageW(target, WM_CHAR, typed, 1);
        window->pump_pending();
    }

    // A key as the keyboard sends it; the message loop makes its character.
    void press(HWND target, WPARAM key) {
        PostMessageW(target, WM_KEYDOWN, key, 1);
        // The last argument holds a repeat count of 1, with the two top bits saying that the key
        // was down before and is now being released.
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        window->pump_pending();
    }

    void click_at(HWND target, POINT at) {
        LPARAM where = MAKELPARAM(at.x, at.y);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(target, WM_LBUTTONUP, 0, where);
        window->pump_pending();
    }

    void click_entry(int index) {
        RECT entry{};
        // The rectangle is in the list's own client coordinates, the same ones a mouse message
        // carries, so its middle needs no conversion. The entry must be scrolled into view for the
        // click to hit it.
        SendMessageW(of(list), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));
        click_at(of(list), {(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2});
    }

    // The combo box's text field is a child window of its own, and that child holds the keyboard
    // focus. Keys must therefore go to it, and GetFocus is compared with it and not with the combo
    // box.
    HWND combo_edit() const {
        COMBOBOXINFO info{};
        // Windows checks the size field and refuses the call when it is not set.
        info.cbSize = sizeof info;
        GetComboBoxInfo(of(combo), &info);
        return info.hwndItem;
    }
};

TEST_F(WindowTest, ShowsTheModelInNativeControlsPlacedByTwips) {
    EXPECT_EQ(text_of(window->handle()), wide("Проба"));
    EXPECT_EQ(text_of(of(frame)), wide("Рамка"));
    EXPECT_EQ(text_of(of(button)), wide("Искать"));
    EXPECT_EQ(text_of(of(combo)), L" ");
    ASSERT_EQ(SendMessageW(of(list), LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(list_entry(1), wide("Квейк"));
    EXPECT_EQ(GetFocus(), of(box));

    // Distances are worked out for the window's real resolution. An inch has 1440 twips, so at 96
    // dots per inch a pixel is 15 twips and the form's 6000 twips are 400 pixels.
    const int dpi = forms::win32::dpi_of(window->handle());
    auto pixels = [dpi](int twips) { return forms::twips_to_pixels(twips, dpi); };
    RECT client{};
    GetClientRect(window->handle(), &client);
    // The form's size is that of its client area; title bar and borders come on top of it.
    EXPECT_EQ(client.right, pixels(6000));
    EXPECT_EQ(client.bottom, pixels(4500));
    RECT place{};
    GetWindowRect(of(box), &place);
    // GetWindowRect answers in screen coordinates. The rectangle is mapped as two points into the
    // form's client area, where the model's positions, summed over the frames, can be compared
    // with it.
    MapWindowPoints(nullptr, window->handle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, pixels(120 + 120));  // frame's offset plus its own
    EXPECT_EQ(place.top, pixels(0 + 360));
    EXPECT_EQ(place.right - place.left, pixels(2000));

    // None of the three style bits may be set: the user can neither resize, minimize nor maximize
    // the form.
    LONG style = GetWindowLongW(window->handle(), GWL_STYLE);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_NE(GetWindow(window->handle(), GW_OWNER), nullptr) << "owned: kept out of the task bar";
}

TEST_F(WindowTest, ProgramChangesReachTheWidgetsWithoutNativeEcho) {
    box.set_text(zorvan::cp1251("Привет"));
    EXPECT_EQ(text_of(of(box)), wide("Привет"));
    // An edit field reports a text put into it by code too. A second Change here would mean that
    // this report had come back to the model as if the user had typed.
    EXPECT_EQ(events, (std::vector<std::string>{"box Change " + zorvan::cp1251("Привет")}));

    // Entries one at a time, then whole runs of them: the box holds each once, in order.
    list.clear();
    for (int i = 0; i < 250; ++i) list.add_item(std::to_string(i));
    std::vector<std::string> names;
    for (int i = 250; i < 500; ++i) names.push_back(zorvan::cp1251("Игра ") + std::to_string(i));
    // The views point into the strings of names, so that vector must stay unchanged while the run
    // is in use.
    const std::vector<std::string_view> run(names.begin(), names.end());
    // The 250 names go in as runs of 100 and 150. The entries checked below sit at the seams: 249
    // is the last one added singly, 250 the first of a run and 499 the very last.
    list.add_items(std::span(run).first(100));
    list.add_items(std::span(run).subspan(100));
    list.set_selected_index(42);
    window->pump_pending();
    EXPECT_EQ(SendMessageW(of(list), LB_GETCOUNT, 0, 0), 500);
    EXPECT_EQ(list_entry(249), L"249");
    EXPECT_EQ(list_entry(250), wide("Игра 250"));
    EXPECT_EQ(list_entry(499), wide("Игра 499"));
    EXPECT_EQ(SendMessageW(of(list), LB_GETCURSEL, 0, 0), 42);

    const std::string_view numbers[] = {"7", "8"};
    combo.add_items(numbers);
    // Natively, selecting an entry also copies its text into the combo box's field, and emptying
    // the list wipes the field. The model does neither, so the blank must still be there after
    // both.
    combo.set_selected_index(1);
    EXPECT_EQ(SendMessageW(of(combo), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(text_of(of(combo)), L" ") << "a selection set by the program keeps the text";
    combo.clear();
    EXPECT_EQ(SendMessageW(of(combo), CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(text_of(of(combo)), L" ");

    form.set_text("Zorvan-Server");
    EXPECT_EQ(text_of(window->handle()), L"Zorvan-Server");
}

TEST_F(WindowTest, DisabledFrameDisablesEverythingInsideAndFocusMovesOn) {
    frame.set_enabled(false);
    for (Control* inside : {&frame, &box, &list, &combo, &label}) {
        EXPECT_FALSE(IsWindowEnabled(of(*inside))) << inside->name();
    }
    EXPECT_TRUE(IsWindowEnabled(of(button)));
    // The text box had the focus, and the list and the combo box are inside the frame as well, so
    // the button is the first control in the order that can take it. Model and keyboard focus must
    // agree on that.
    EXPECT_EQ(form.focus(), &button);
    EXPECT_EQ(GetFocus(), of(button));

    frame.set_enabled(true);
    EXPECT_TRUE(IsWindowEnabled(of(box)));
}

TEST_F(WindowTest, TypedKeysReachKeyPressBeforeTheControl) {
    type(of(box), L"a\x0431");
    // Enter and Escape are given as key presses, because the message loop treats such keys
    // specially before a control sees them; they must still reach KeyPress, once each.
    press(of(box), VK_RETURN);
    press(of(box), VK_ESCAPE);
    // Key codes are those of code page 1251, not Unicode: this letter is typed as U+0431 and
    // reported as 225.
    const std::string be = zorvan::cp1251("б");
    EXPECT_EQ(events, (std::vector<std::string>{"box Key 97", "box Change a", "box Key 225",
                                                "box Change a" + be, "box Key 13", "box Key 27"}));
    EXPECT_TRUE(IsWindow(window->handle())) << "Escape never closes the window";
    EXPECT_FALSE(form.ended());

    events.clear();
    // The character turns into a question mark, code 63, in the event and in the model's text,
    // while the widget keeps the original. The two differ on purpose here, and the flag records
    // it.
    type(of(box), L"\x4e2d");  // no place for it in code page 1251
    EXPECT_EQ(events, (std::vector<std::string>{"box Key 63", "box Change a" + be + "?"}));
    EXPECT_TRUE(box.holds_unstorable());
    EXPECT_EQ(text_of(of(box)), L"a\x0431\x4e2d") << "the user's text is left as typed";

    events.clear();
    // The field holds one blank, so a digit typed before it gives "5 " with the blank still
    // behind.
    type(combo_edit(), L"5");  // the caret stands before the initial blank
    press(combo_edit(), VK_RETURN);
    EXPECT_EQ(events,
              (std::vector<std::string>{"combo Key 53", "combo Change 5 ", "combo Key 13"}));
}

TEST_F(WindowTest, UserClicksAndSelectionsRaiseClick) {
    // This message is sent, so the click is over when the call returns and the loop need not run.
    SendMessageW(of(button), BM_CLICK, 0, 0);
    click_entry(1);
    click_entry(1);  // the entry already chosen: a click all the same
    RECT inside{};
    GetClientRect(of(list), &inside);
    // Three entries do not fill the list's height, so a point just above its lower edge lies on
    // empty ground.
    click_at(of(list), {5, inside.bottom - 3});  // below the last entry: no click
    click_at(of(image), {3, 3});
    const std::string quake = zorvan::cp1251("Квейк");
    EXPECT_EQ(events, (std::vector<std::string>{"button Click ", "list Click " + quake,
                                                "list Click " + quake, "image Click "}));
    // The image was clicked last but is not in the focus order, so the focus stays with the list.
    EXPECT_EQ(GetFocus(), of(list));
    EXPECT_EQ(form.focus(), &list);

    events.clear();
    // Selecting by message makes the list send no notice, so the next line sends the one a user's
    // choice would cause: control id and notice code in one argument, the widget's handle in the
    // other.
    SendMessageW(of(list), LB_SETCURSEL, 2, 0);
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(of(list)), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(of(list)));
    combo.add_item("12");
    SendMessageW(of(combo), CB_SETCURSEL, 0, 0);
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(of(combo)), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(of(combo)));
    // For the combo box both events already see the new text "12", and Change comes before Click.
    EXPECT_EQ(events, (std::vector<std::string>{"list Click " + zorvan::cp1251("Тетрис"),
                                                "combo Change 12", "combo Click 12"}));
    EXPECT_EQ(text_of(of(combo)), L"12");

    events.clear();
    frame.set_enabled(false);
    // A disabled list gets no mouse input, so the notice is sent by hand to show that the form's
    // window itself drops it.
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(of(list)), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(of(list)));
    EXPECT_TRUE(events.empty()) << "nothing reaches a control inside a disabled frame";
}

TEST_F(WindowTest, ComboChoiceByKeyRaisesClickAndKeepsTheTextItsReactionSets) {
    combo.add_item("1");
    combo.add_item("2");
    // Only Click is replaced; the Change handler from record() stays and logs both texts, the
    // chosen "1" and the "1!" set from inside this reaction.
    combo.Click = [this] {
        events.push_back("combo Click " + combo.text());
        combo.set_text(combo.text() + "!");
    };
    // Nothing is selected yet, so the Down key chooses the first entry.
    press(combo_edit(), VK_DOWN);
    EXPECT_EQ(events,
              (std::vector<std::string>{"combo Change 1", "combo Click 1", "combo Change 1!"}));
    EXPECT_EQ(combo.text(), "1!");
    // The widget must not write the plain entry "1" over the reaction's text once the choice is
    // finished.
    EXPECT_EQ(text_of(of(combo)), L"1!");
}

TEST_F(WindowTest, TabWalksTheFocusOrderSkippingDisabledControls) {
    // The window with the focus is asked for anew before each Tab, since every press moves it; for
    // the combo box it is the inner text field.
    press(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), of(list));
    list.set_enabled(false);
    EXPECT_EQ(form.focus(), &combo) << "the focus leaves a control being disabled";
    press(GetFocus(), VK_TAB);
    EXPECT_EQ(form.focus(), &button);
    EXPECT_EQ(GetFocus(), of(button));
    press(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), of(box)) << "round to the first";
    EXPECT_TRUE(events.empty()) << "Tab is no key press of the controls";
}

TEST_F(WindowTest, CloseBoxEndsTheProgram) {
    // The handle is kept beforehand, because the check after closing needs the old value to ask
    // whether that window still exists.
    HWND handle = window->handle();
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(form.ended());
    EXPECT_FALSE(IsWindow(handle));
}

// Closes the first message box with this title that appears, telling what it saw.
struct MessageBoxWatch {
    // The fields are written by the watching thread and read by the test only after joining it, so
    // they need no lock. The enabled flag starts as true, so a watch that never saw a box cannot
    // pass for a modal one.
    HWND owner = nullptr;
    bool owner_enabled = true;
    bool seen = false;

    void close_when_shown(const wchar_t* title) {
        // Up to 400 tries with 25 milliseconds between them: about ten seconds before giving up,
        // so a box that never appears does not leave the watcher running for ever.
        for (int attempt = 0; attempt < 400 && !seen; ++attempt) {
            HWND box = FindWindowW(L"#32770", title);
            if (!box) {
                Sleep(25);
                continue;
            }
            seen = true;
            owner = GetWindow(box, GW_OWNER);
            // Read while the box is still open, since the owner is enabled again when it closes.
            // Without an owner this is false, so the tests check the owner as well.
            owner_enabled = owner && IsWindowEnabled(owner);
            // Posted, so that the box's own loop on the other thread takes it as a press of OK and
            // this thread need not wait.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
};

TEST_F(WindowTest, MessageBoxIsModalOverTheFormWindowAndGivesTheFocusBack) {
    form.set_focus(&combo);
    MessageBoxWatch watch;
    combo.KeyPress = [&](int key) {
        if (key != 13) return;
        // The watcher must be running before the box is shown: show() returns only when the box is
        // closed, and it is the watcher that closes it.
        std::thread watcher([&] { watch.close_when_shown(L"Zorvan-Test"); });
        forms::system_services().message_box.show(zorvan::cp1251("Нет файла"),
                                                  forms::Icon::Critical, "Zorvan-Test");
        watcher.join();
        events.push_back("closed");
    };
    press(combo_edit(), VK_RETURN);
    ASSERT_TRUE(watch.seen);
    EXPECT_EQ(watch.owner, window->handle());
    EXPECT_FALSE(watch.owner_enabled) << "modal: the form waits";
    // The handler that logs keys was replaced above, so "closed" stands alone; it also proves that
    // show() came back and the reaction ran to its end.
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(IsWindowEnabled(window->handle()));
    window->pump_pending();
    EXPECT_EQ(GetFocus(), combo_edit()) << "typed digits go on into the box";
    EXPECT_EQ(form.focus(), &combo);
}

TEST_F(WindowTest, MessageBoxBelongsToTheFormWindowEvenWhenAnotherIsActive) {
    // Another window of the desktop is the active one when the reaction runs.
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(other);
    window->pump_pending();
    MessageBoxWatch watch;
    button.Click = [&] {
        std::thread watcher([&] { watch.close_when_shown(L"Zorvan-Test"); });
        forms::system_services().message_box.show("text", forms::Icon::None, "Zorvan-Test");
        watcher.join();
    };
    button.user_click();
    // The extra window is removed before the checks, as a failing ASSERT leaves the test at once
    // and would keep it on the display.
    DestroyWindow(other);
    window->pump_pending();
    ASSERT_TRUE(watch.seen);
    EXPECT_EQ(watch.owner, window->handle());
    EXPECT_FALSE(watch.owner_enabled);
}

TEST_F(WindowTest, EnterOnAFocusedButtonPressesIt) {
    form.set_focus(&button);
    ASSERT_EQ(GetFocus(), of(button));
    press(of(button), VK_RETURN);
    // Enter becomes a click and nothing else: the button has a KeyPress handler too, and it logs
    // no key.
    EXPECT_EQ(events, (std::vector<std::string>{"button Click "}));
}

TEST_F(WindowTest, TextPutIntoTheComboFieldFromOutsideReachesTheModel) {
    // The text is put in by two routes, first into the inner field and then through the combo box
    // itself. Both must reach the model and raise one Change each.
    SendMessageW(combo_edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"7"));
    window->pump_pending();
    EXPECT_EQ(combo.text(), "7");
    SendMessageW(of(combo), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"12"));
    window->pump_pending();
    EXPECT_EQ(combo.text(), "12");
    EXPECT_EQ(events, (std::vector<std::string>{"combo Change 7", "combo Change 12"}));

    // The program's own texts raise Change once, from the model, and no echo.
    events.clear();
    combo.set_text("3");
    window->pump_pending();
    EXPECT_EQ(events, (std::vector<std::string>{"combo Change 3"}));
}

// EnumThreadWindows' callback: stops at the thread's first shown dialog box.
BOOL CALLBACK take_shown_dialog(HWND window, LPARAM result) {
    // A longer class name is cut to 15 characters, which can never equal the six of the dialog
    // class.
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // A dialog exists for a while before it is shown; returning TRUE passes over it, and a later
    // round finds it once visible.
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

// The first dialog box of a thread, once it is shown.
HWND wait_for_dialog(DWORD thread) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        // Cleared for each round, since the callback writes here only when it finds a dialog.
        HWND found = nullptr;
        EnumThreadWindows(thread, take_shown_dialog, reinterpret_cast<LPARAM>(&found));
        if (found) return found;
        Sleep(25);
    }
    return nullptr;
}

// The Open-file dialog, answered with a typed file name, or cancelled.
forms::FileChoice choose_in_dialog(const std::wstring& typed, UINT answer) {
    // Taken here and not in the helper thread: the dialog opens on the calling thread, and its
    // windows are the ones to search.
    const DWORD thread = GetCurrentThreadId();
    std::thread user([&] {
        HWND dialog = wait_for_dialog(thread);
        if (!dialog) return;
        // cmb13 is the dialog's file name field. The name has to be in place before the answer is
        // posted, or OK would act on an empty field.
        SetDlgItemTextW(dialog, cmb13, typed.c_str());
        PostMessageW(dialog, WM_COMMAND, answer, 0);
    });
    // This call blocks until the helper has answered the dialog, so the helper is started first
    // and joined afterwards.
    forms::FileChoice chosen = forms::system_services().file_dialog.choose(
        {zorvan::cp1251("Файлы программ"), "*.exe;*.bat;*.cmd"}, zorvan::Path(L"C:\\"));
    user.join();
    return chosen;
}

// Creates an empty file at `path`.
void touch(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // ASSERT_NE leaves the function with a plain return, which is why this one returns nothing.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
}

TEST(FileDialogTest, GivesTheChosenPathInCodePage1251OrNothingWhenCancelled) {
    // This test has no fixture, so it waits for its turn itself before it opens any window.
    OneWindowAtATime turn;
    // A tiny window that is never shown tells whether windows can be made at all; without that the
    // dialog could not open.
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!probe) GTEST_SKIP() << "Wine cannot make windows here (no X display?)";
    DestroyWindow(probe);
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"\x0438\x0433\x0440\x0430.exe";  // игра.exe
    const std::wstring foreign = std::wstring(folder) + L"\x65E5\x672C.exe";           // 日本.exe
    touch(path);
    touch(foreign);

    const forms::FileChoice chosen = choose_in_dialog(path, IDOK);
    const forms::FileChoice unstorable = choose_in_dialog(foreign, IDOK);
    // Both dialogs have been answered by now, and the files go before the checks so that a failed
    // one leaves nothing behind.
    DeleteFileW(path.c_str());
    DeleteFileW(foreign.c_str());
    EXPECT_EQ(forms::win32::wide_text(chosen.path), path);
    // In code page 1251 each letter is one byte, so the file name takes the last 8 bytes: four
    // letters and ".exe".
    EXPECT_EQ(chosen.path.substr(chosen.path.size() - 8), zorvan::cp1251("игра.exe"));
    EXPECT_FALSE(chosen.unstorable);
    EXPECT_EQ(unstorable.path, "") << "a path code page 1251 cannot hold would name another file";
    EXPECT_TRUE(unstorable.unstorable);

    // A name is typed in here as well, so the empty result comes from the cancelling. The flag
    // tells this case from a path that could not be stored, which is empty too.
    const forms::FileChoice cancelled = choose_in_dialog(path, IDCANCEL);
    EXPECT_EQ(cancelled.path, "");
    EXPECT_FALSE(cancelled.unstorable);
}

// Counts the windows with a title bar this thread creates while it is alive
// (not the hidden helpers: run()'s probe, a form's hidden owner).
class WindowsMade {
  public:
    // The hook covers the calling thread alone, so windows made by other threads are not counted.
    WindowsMade()
        : hook_(SetWindowsHookExW(WH_CBT, &WindowsMade::on_cbt, nullptr, GetCurrentThreadId())) {
        made_ = 0;
    }
    ~WindowsMade() {
        if (hook_) UnhookWindowsHookEx(hook_);
    }
    WindowsMade(const WindowsMade&) = delete;
    WindowsMade& operator=(const WindowsMade&) = delete;

    // Without the hook the count would stay at zero and prove nothing, so the test asks this
    // first.
    bool watching() const { return hook_ != nullptr; }
    int count() const { return made_; }

  private:
    static LRESULT CALLBACK on_cbt(int code, WPARAM wparam, LPARAM lparam) {
        if (code == HCBT_CREATEWND) {
            const CREATESTRUCTW& made = *reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
            // WS_CAPTION is made of two bits, one of them the plain border's. Comparing with the
            // whole mask keeps windows that have just a border out of the count.
            if ((made.style & WS_CAPTION) == WS_CAPTION) ++made_;
        }
        // The result must be passed on: a value other than zero from this hook would stop the
        // window from being created.
        return CallNextHookEx(nullptr, code, wparam, lparam);
    }

    // Windows calls the hook without any pointer to the object, so the count is static. Two of
    // these alive at once would share it, and each new one sets it back to zero.
    static inline int made_ = 0;
    HHOOK hook_;
};

TEST(RunTest, LoadThatEndsTheProgramShowsNoWindow) {
    Form form{"Form", "caption", 1000, 1000};
    bool loaded = false;
    form.Load = [&] {
        loaded = true;
        form.end();
    };
    // Created just before run(), so that the count takes in every window with a title bar made
    // while the form loads and ends.
    WindowsMade windows;
    ASSERT_TRUE(windows.watching());
    EXPECT_EQ(forms::run(form), 0);
    // Without this check the test would also pass if run() had returned before raising Load.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(windows.count(), 0);
}

}  // namespace
}  // namespace forms::win32
