#pragma once
// A form: the window, its controls, focus order and its Load event.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace forms {

// A backend listens to the changes the program makes, to mirror them in widgets.
class Observer {
  public:
    virtual ~Observer() = default;
    virtual void changed(Control& control, Aspect aspect) = 0;
};

// The way focus_next() walks the focus order.
enum class Direction { Forwards, Backwards };

class Form : public Control {
  public:
    // Client area size in twips.
    Form(std::string name, std::string caption, int client_width, int client_height);

    // Adds a control; container nullptr means the form itself.
    Control& add(Kind kind, std::string name, Control* container, Rect rect, std::string text = {});
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(std::string_view name) const;

    // Tab order; the first usable control gets the focus when the form opens.
    void set_focus_order(std::vector<Control*> order);
    const std::vector<Control*>& focus_order() const { return focus_order_; }
    Control* focus() const { return focus_; }
    void set_focus(Control* control);  // ignored for controls that cannot take it
    void focus_next(Direction direction = Direction::Forwards);

    std::function<void()> Load;
    void load();  // before the window is first shown

    void end() { ended_ = true; }  // the program is to end, as asked (exit status 0)
    // The program is to end because it cannot do its work, which it has told
    // the user (exit status 1).
    void end_in_failure() {
        ended_ = true;
        failed_ = true;
    }
    bool ended() const { return ended_; }
    int exit_status() const { return failed_ ? 1 : 0; }

    void set_observer(Observer* observer) { observer_ = observer; }
    Observer* observer() const { return observer_; }

  private:
    bool can_focus(const Control* control) const;

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> focus_order_;
    Control* focus_ = nullptr;
    bool ended_ = false;
    bool failed_ = false;
    Observer* observer_ = nullptr;
};

}  // namespace forms
