#pragma once
// What the program window tests share: one window shown at a time, input
// sent as the user gives it, and the widgets read back as an automation
// client reads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "one_window_at_a_time.h"
#include "window.h"

namespace zorvan::program_tests {

using Lines = std::vector<std::string>;  // code page 1251

using forms::win32::OneWindowAtATime;

// A program's form shown as its real window, and the user in front of it.
class ShownWindow {
  public:
    // Runs the form's Load, then shows it; false from shown() when Wine cannot
    // make windows here.
    explicit ShownWindow(forms::Form& form);

    bool shown() const { return window_->created(); }
    HWND of(const forms::Control& control) const { return window_->widget_handle(control); }
    HWND handle() const { return window_->handle(); }
    void pump() { window_->pump_pending(); }

    // The keyboard's characters, Enter and mouse clicks, through the system's input queue.
    void type(const forms::Control& box, const std::wstring& characters);
    void press_enter(const forms::Control& box);
    void click_entry(const forms::Control& list, int index);

  private:
    HWND typing_window(const forms::Control& box) const;
    void send_keys(const std::vector<INPUT>& keys);

    std::unique_ptr<forms::win32::FormWindow> window_;
};

// Widget contents in code page 1251, as WM_GETTEXT, LB_GETTEXT and CB_GETLBTEXT give them.
std::string text_of(HWND widget);
Lines list_entries(HWND list);
Lines combo_entries(HWND combo);

// The widget's place in its window's client area against the control's place
// in twips, turned into pixels at the window's dpi; empty when they agree.
std::string misplacement(const ShownWindow& window, const forms::Control& control);

}  // namespace zorvan::program_tests
