#include "on_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "display.h"
#include "item_list.h"

namespace forms::fltk::testing {

std::string missing_screen_tool() {
    if (!display_ready()) return "no X display";
    if (std::system("command -v xdotool >/dev/null") != 0) return "no xdotool";
    return {};
}

DisplayLock::DisplayLock() {
    const char* display = std::getenv("DISPLAY");
    const std::string path =
        "/tmp/zorvan-fltk-test-" + std::string(display ? display : "") + ".lock";
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
}

DisplayLock::~DisplayLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool wait_until(const std::function<bool()>& done) {
    return FormWindow::pump_until(done, kPatience);
}

void xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void xdotool_in_background(const std::string& arguments) {
    const std::string command = "xdotool " + arguments + " >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

ShownForm::ShownForm(Form& form) : window_(std::make_unique<FormWindow>(form)) {
    window_->show();
    if (!wait_until([this] { return viewable(); })) return;
    xdotool("windowfocus --sync " + id());
    ready_ = wait_until([] { return Fl::focus() != nullptr; });
}

bool ShownForm::viewable() const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(fl_display, fl_xid(&window_->window()), &attributes) &&
           attributes.map_state == IsViewable;
}

bool ShownForm::has_keyboard() const {
    Window focus = 0;
    int revert_to = 0;
    XGetInputFocus(fl_display, &focus, &revert_to);
    return focus == fl_xid(&window_->window());
}

std::string ShownForm::id() const {
    return std::to_string(fl_xid(&window_->window()));
}

void ShownForm::click(const Control& control, int dx, int dy) {
    const Fl_Widget& target = *window_->widget(control);
    xdotool("mousemove --window " + id() + " " + std::to_string(target.x() + dx) + " " +
            std::to_string(target.y() + dy) + " click 1");
}

// Unscrolled rows are one text line high each, below the box's edge.
void ShownForm::click_entry(const Control& list_box, int index) {
    auto& list = widget<ItemList>(list_box);
    ASSERT_EQ(list.top(), 0);
    ASSERT_LT(index, list.rows());
    const int row = list.row_height();
    click(list_box, 8, Fl::box_dy(list.box()) + index * row + row / 2);
}

void ShownForm::keys(const std::string& names) {
    xdotool("key " + names);
}

void ShownForm::type(const std::string& ascii) {
    xdotool("type '" + ascii + "'");
}

std::vector<std::string> ShownForm::entries(const Control& list_box) {
    auto& list = widget<ItemList>(list_box);
    std::vector<std::string> lines;
    for (int row = 0; row < list.rows(); ++row) lines.push_back(list.row_text(row));
    return lines;
}

std::string ShownForm::value(const Control& text_box) {
    return widget<Fl_Input>(text_box).value();
}

}  // namespace forms::fltk::testing
