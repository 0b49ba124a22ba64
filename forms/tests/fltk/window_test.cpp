// A real FLTK window over a small form of every control kind, driven with
// xdotool as a user would, and by the program through the model.
#include "window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "display.h"
#include "fl_headers.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "zorvan/cp1251.h"

namespace {

using forms::Control;
using forms::Form;
using forms::Kind;
using forms::fltk::FormWindow;

constexpr double patience = 10;  // seconds; a bound for slow machines, never a measure

const unsigned char logo_pixels[4 * 2 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9,
                                              255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
const forms::Picture logo{4, 2, logo_pixels};

struct TestForm {
    Form form{"TestForm", zorvan::cp1251("Проверка"), 4500, 3600};
    Control& frame = form.add(Kind::Frame, "frame", nullptr, {120, 0, 2700, 2100}, "Рамка");
    Control& name = form.add(Kind::TextBox, "name", &frame, {120, 360, 1500, 285});
    Control& go = form.add(Kind::Button, "go", &frame, {1700, 360, 900, 375}, "Go");
    Control& items = form.add(Kind::ListBox, "items", &frame, {120, 840, 2400, 1100});
    Control& pick = form.add(Kind::ComboBox, "pick", nullptr, {2900, 120, 1400, 315}, " ");
    Control& caption = form.add(Kind::Label, "caption", nullptr, {2900, 600, 1400, 500});
    Control& image = form.add(Kind::Image, "image", nullptr, {2900, 1200, 900, 450});
    Control& other = form.add(Kind::TextBox, "other", nullptr, {120, 2300, 1500, 285});
    std::vector<std::string> events;

    TestForm() {
        caption.appearance.centred = true;
        caption.appearance.single_border = true;
        caption.appearance.bold = true;
        image.appearance.picture = &logo;
        form.set_focus_order({&name, &go, &items, &pick, &other});
        name.Change = [this] { events.push_back("Change:" + name.text()); };
        name.KeyPress = [this](int key) { events.push_back("KeyPress:" + std::to_string(key)); };
        go.Click = [this] { events.push_back("Click:go"); };
        items.Click = [this] { events.push_back("Click:" + items.selected_item()); };
        pick.Click = [this] { events.push_back("Click:pick " + pick.text()); };
        image.Click = [this] { events.push_back("Click:image"); };
    }
};

// Keyboard focus and the pointer belong to one test at a time on a display,
// however many tests the runner starts at once.
class DisplayLock {
  public:
    DisplayLock() {
        std::string path = "/tmp/zorvan-fltk-test-" + std::string(std::getenv("DISPLAY")) + ".lock";
        descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    ~DisplayLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    DisplayLock(const DisplayLock&) = delete;
    DisplayLock& operator=(const DisplayLock&) = delete;

  private:
    int descriptor_ = -1;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!forms::fltk::display_ready()) GTEST_SKIP() << "no X display";
        if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
        lock = std::make_unique<DisplayLock>();
        t.form.load();
        window = std::make_unique<FormWindow>(t.form);
        window->show();
        ASSERT_TRUE(FormWindow::pump_until([this] { return viewable(); }, patience));
        xdotool("windowfocus --sync " + id());
        ASSERT_TRUE(FormWindow::pump_until([] { return Fl::focus() != nullptr; }, patience));
    }

    bool viewable() {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(fl_display, fl_xid(&window->window()), &attributes) &&
               attributes.map_state == IsViewable;
    }
    std::string id() { return std::to_string(fl_xid(&window->window())); }

    // Input goes into the X server's queue; FLTK takes it on the next pump.
    static void xdotool(const std::string& arguments) {
        std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // For input that must arrive while FLTK runs a loop of its own (a drop-down list).
    static void xdotool_in_background(const std::string& arguments) {
        std::string command = "xdotool " + arguments + " >/dev/null 2>&1 &";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void click(const Control& control, int dx, int dy) {
        Fl_Widget& widget = *window->widget(control);
        xdotool("mousemove --window " + id() + " " + std::to_string(widget.x() + dx) + " " +
                std::to_string(widget.y() + dy) + " click 1");
    }
    void keys(const std::string& names) { xdotool("key " + names); }
    bool wait_for_events(std::size_t count) {
        return FormWindow::pump_until([&] { return t.events.size() >= count; }, patience);
    }

    template <class Widget>
    Widget& widget(const Control& control) {
        return *static_cast<Widget*>(window->widget(control));
    }

    std::unique_ptr<DisplayLock> lock;  // released after the window is gone
    TestForm t;
    std::unique_ptr<FormWindow> window;
};

TEST_F(WindowTest, ProgramChangesReachTheWidgets) {
    t.name.set_text(zorvan::cp1251("Привет"));
    t.items.add_item("first");
    t.items.add_item("@b bold?");
    t.items.add_item("third");
    t.items.set_selected_index(1);
    t.pick.add_item("1");
    t.pick.add_item("a/b&c");
    t.caption.set_text("Label");

    EXPECT_STREQ(widget<Fl_Input>(t.name).value(), "Привет");
    auto& list = widget<Fl_Hold_Browser>(t.items);
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.value(), 2);
    EXPECT_STREQ(list.text(2), "@b bold?");
    EXPECT_EQ(list.format_char(), 0);
    auto& combo = widget<Fl_Input_Choice>(t.pick);
    EXPECT_EQ(combo.menubutton()->size(), 3);  // two entries and the end mark
    EXPECT_STREQ(window->window().label(), "Проверка");
    EXPECT_STREQ(widget<Fl_Box>(t.caption).label(), "Label");

    t.items.clear();
    EXPECT_EQ(list.size(), 0);
    t.frame.set_enabled(false);
    EXPECT_FALSE(widget<Fl_Input>(t.name).active_r());
    EXPECT_FALSE(list.active_r());
    EXPECT_TRUE(widget<Fl_Input>(t.other).active_r());
    t.frame.set_enabled(true);
    EXPECT_TRUE(widget<Fl_Input>(t.name).active_r());
}

TEST_F(WindowTest, TypingReachesTheModelKeyBeforeText) {
    keys("a b Return");
    ASSERT_TRUE(wait_for_events(5));
    EXPECT_EQ(t.events, (std::vector<std::string>{"KeyPress:97", "Change:a", "KeyPress:98",
                                                  "Change:ab", "KeyPress:13"}));
    EXPECT_EQ(t.name.text(), "ab");
    EXPECT_STREQ(widget<Fl_Input>(t.name).value(), "ab");
}

TEST_F(WindowTest, ClicksReachTheModel) {
    for (const char* item : {"one", "two", "three"}) t.items.add_item(item);
    click(t.go, 10, 10);
    ASSERT_TRUE(wait_for_events(1));
    auto& list = widget<Fl_Hold_Browser>(t.items);
    const int second_line = 4 + list.textsize() * 3 / 2;  // inside the second entry
    click(t.items, 20, second_line);
    ASSERT_TRUE(wait_for_events(2));
    click(t.items, 20, second_line);  // the same entry again is a click again
    ASSERT_TRUE(wait_for_events(3));
    click(t.image, 5, 5);
    ASSERT_TRUE(wait_for_events(4));
    EXPECT_EQ(t.events,
              (std::vector<std::string>{"Click:go", "Click:two", "Click:two", "Click:image"}));
    EXPECT_EQ(t.items.selected_index(), 1);
    EXPECT_EQ(t.form.focus(), &t.items);
}

TEST_F(WindowTest, DropDownPickSelectsAndSetsTheText) {
    t.pick.add_item("10");
    t.pick.add_item("20");
    auto& combo = widget<Fl_Input_Choice>(t.pick);
    // The drop-down list runs its own loop: the keys for its second entry wait for it.
    xdotool_in_background("sleep 1 key Down Down Return");
    click(t.pick, combo.w() - 8, combo.h() / 2);
    ASSERT_TRUE(wait_for_events(1));
    EXPECT_EQ(t.events, (std::vector<std::string>{"Click:pick 20"}));
    EXPECT_EQ(t.pick.selected_index(), 1);
    EXPECT_STREQ(combo.value(), "20");
}

TEST_F(WindowTest, EscapeKeepsTheWindowAndTabFollowsTheFocusOrder) {
    ASSERT_EQ(t.form.focus(), &t.name);
    keys("Escape Tab");
    ASSERT_TRUE(FormWindow::pump_until([&] { return t.form.focus() == &t.go; }, patience));
    EXPECT_TRUE(window->running());
    EXPECT_EQ(t.events, (std::vector<std::string>{"KeyPress:27"}));
    EXPECT_EQ(Fl::focus(), window->widget(t.go));

    keys("shift+Tab");
    ASSERT_TRUE(FormWindow::pump_until([&] { return t.form.focus() == &t.name; }, patience));
    EXPECT_EQ(Fl::focus(), window->widget(t.name));

    // A disabled frame takes its controls out of the order.
    t.frame.set_enabled(false);
    t.form.set_focus(&t.pick);
    keys("Tab");
    ASSERT_TRUE(FormWindow::pump_until([&] { return t.form.focus() == &t.other; }, patience));
    keys("Tab");
    ASSERT_TRUE(FormWindow::pump_until([&] { return t.form.focus() == &t.pick; }, patience));
    EXPECT_EQ(Fl::focus(), widget<Fl_Input_Choice>(t.pick).input());
}

TEST_F(WindowTest, WindowIsAFixedDialogOutOfTheTaskBar) {
    const int dpi = forms::fltk::screen_dpi();
    const int width = forms::twips_to_pixels(4500, dpi), height = forms::twips_to_pixels(3600, dpi);
    EXPECT_EQ(window->window().w(), width);
    EXPECT_EQ(window->window().h(), height);

    std::string properties;
    if (FILE* xprop = popen(("xprop -id " + id()).c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, xprop)) properties += buffer;
        pclose(xprop);
    }
    const std::string size = std::to_string(width) + " by " + std::to_string(height);
    EXPECT_NE(properties.find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos);
    EXPECT_NE(properties.find("program specified minimum size: " + size), std::string::npos);
    EXPECT_NE(properties.find("program specified maximum size: " + size), std::string::npos);
}

}  // namespace
