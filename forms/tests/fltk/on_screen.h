#pragma once
// For tests that show a form as a real FLTK window on the X display and drive
// it with xdotool, as a user would: keys and clicks go into the X server's
// queue, and FLTK takes them on the next pump of its event loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fl_headers.h"
#include "forms/form.h"
#include "window.h"

namespace forms::fltk::testing {

constexpr double kPatience = 10;  // seconds; a bound for slow machines, never a measure

// Why real windows cannot be tested here ("no X display", "no xdotool");
// empty when they can.
std::string missing_screen_tool();

// Keyboard focus and the pointer belong to one test at a time on a display,
// however many tests the runner starts at once.
class DisplayLock {
  public:
    DisplayLock();
    ~DisplayLock();
    DisplayLock(const DisplayLock&) = delete;
    DisplayLock& operator=(const DisplayLock&) = delete;

  private:
    int descriptor_ = -1;
};

// Handles events until `done` holds (true) or `kPatience` runs out (false).
bool wait_until(const std::function<bool()>& done);

// Runs xdotool with the arguments; a failure fails the test.
void xdotool(const std::string& arguments);
// The same without waiting, for input that must arrive while FLTK runs a loop
// of its own (a drop-down list).
void xdotool_in_background(const std::string& arguments);

// A loaded form's window, shown and holding the keyboard focus, the display
// locked for it until it is gone.
class ShownForm {
  public:
    explicit ShownForm(Form& form);

    // The window appeared and took the focus in time.
    bool ready() const { return ready_; }
    FormWindow& window() { return *window_; }
    template <class Widget>
    Widget& widget(const Control& control) {
        return *static_cast<Widget*>(window_->widget(control));
    }

    // A left click at (dx, dy) from the control's widget's top-left corner.
    void click(const Control& control, int dx, int dy);
    // A left click on the entry (from 0) of a list box's widget.
    void click_entry(const Control& list_box, int index);
    void keys(const std::string& names);  // xdotool key names: "a Return shift+Tab"
    void type(const std::string& ascii);  // plain characters, no quote marks
    std::string id() const;               // the X window's id, for xdotool and xprop
    bool has_keyboard() const;            // the X server sends typed keys to the window

    // What the widgets show, in UTF-8: a list box's lines, a text box's value.
    std::vector<std::string> entries(const Control& list_box);
    std::string value(const Control& text_box);

  private:
    bool viewable() const;

    DisplayLock lock_;  // taken first, released after the window is gone
    std::unique_ptr<FormWindow> window_;
    bool ready_ = false;
};

}  // namespace forms::fltk::testing
