#pragma once
// The control model: forms and their controls, independent of any window system.
//
// Event rules, the same for tests and for both backends:
// - Texts are code page 1251 bytes; backends convert at their edge.
// - A text the program sets on a text box or combo box raises its Change at
//   once, inside the running reaction, and only when the text really changes.
// - A selection the program sets in a list box raises that list box's Click at
//   once (also when the same entry is chosen again). Clearing raises nothing.
// - User actions enter through the user_* calls; they do nothing while the
//   control or one of its containers is disabled, or once the program ended.
// - When a backend makes those calls follows its toolkit. Win32 makes them at
//   once, inside the control's notification (WM_COMMAND, or the widget's own
//   input watch): a control notifies when its own change is done, so a
//   reaction that refills or refocuses it finds it at rest. FLTK queues what
//   its widgets' callbacks report and makes the calls once FLTK has finished
//   the event: a callback runs inside the widget's handle(), and a reaction
//   that rebuilt the very list that was clicked would pull it from under the
//   code still running there. The queue also runs one reaction at a time: what
//   the user does while a reaction waits (a message box runs FLTK's event loop)
//   waits for that reaction to end. Keys reach user_key at once on both,
//   before the widget sees them.
// - Key handlers only react: the key still goes to the control afterwards.
// - Handlers are copied before they run, so a handler may replace itself,
//   rebuild a list or end the program without harm to its caller.
// - A call that a control's kind never honours (entries or a selection for a
//   button, a typed text for a label, a text for a list box or image) is a fault
//   of the program: it is refused with forms::Misuse, so a test meets it at once.
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/items.h"

namespace forms {

class Form;

// Position and size in twips (1440 to the inch) inside the container.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

enum class Kind { Form, Frame, Label, TextBox, ListBox, ComboBox, Button, Image };
std::string_view name_of(Kind kind);  // "Button"

// An RGB picture, 3 bytes a pixel, rows top to bottom.
struct Picture {
    int width = 0, height = 0;
    const unsigned char* rgb = nullptr;
};

struct Appearance {
    bool centred = false;
    bool single_border = false;
    bool bold = false;
    bool underlined = false;
    double points = 0;        // 0: the backend's dialog font size
    std::string font_family;  // empty: the system's dialog font
    int charset = 0;          // 204: Cyrillic
    const Picture* picture = nullptr;
};

// What a backend must bring into its widget after a change made by the program.
// ItemsAdded: entries were added after those the backend shows (one notice
// for a whole run of them).
enum class Aspect { Text, ItemsAdded, ItemsCleared, Selection, Enabled, Focus };
std::string_view name_of(Aspect aspect);  // "ItemsAdded"

// Whether a text the user edited held characters code page 1251 cannot store
// (the backend put '?' in their place).
enum class Unstorable { No, Yes };

// A call the control's kind never honours; the message names the call and the control.
class Misuse : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Control {
  public:
    Control(Form& form, Kind kind, std::string name, Control* container, Rect rect,
            std::string text);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }  // UTF-8, as in the code
    Control* container() const { return container_; }  // nullptr for the form itself
    Rect rect() const { return rect_; }

    Appearance appearance;

    bool enabled() const { return enabled_; }
    bool usable() const;  // enabled, and every container enabled
    void set_enabled(bool enabled);

    // Caption of forms, frames, labels and buttons; text of text and combo boxes.
    // List boxes and images have none.
    const std::string& text() const { return text_; }
    void set_text(std::string_view text);
    // True when the user's last edit held characters code page 1251 cannot store
    // (the backend put '?' in their place); any text set by the program clears it.
    bool holds_unstorable() const { return holds_unstorable_; }

    // Entries of a list box, or of a combo box's drop-down list, in order added;
    // other kinds have none.
    const Items& items() const { return items_; }
    void add_item(std::string_view item);
    // Every entry of `more`, in order, in one call: a list refilled with a
    // million names tells its backend once, not a million times. The views
    // may point anywhere but into this control's own entries.
    void add_items(std::span<const std::string_view> more);
    // Each line of a run of whole lines (see zorvan::LineBlocks), in order,
    // in one call, copied as the run stands: a list filled from a file pays
    // one copy of its bytes.
    void add_lines(std::string_view lines);
    // Room for that many entries of that many bytes in all (see Items::reserve).
    void reserve_items(std::size_t text_bytes, std::size_t entries);
    void clear();
    int selected_index() const { return selected_; }  // -1: none
    std::string selected_item() const;                // empty when none
    void set_selected_index(int index);

    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void(int key_code)> KeyPress;

    // What the user did; the one way in for tests and backends.
    void user_click();            // a button, image or label; a list's current entry
    void user_select(int index);  // picks an entry of a list or drop-down list
    // Edited the text of a text or combo box (typed, pasted, deleted);
    // `unstorable` as for holds_unstorable().
    void user_set_text(std::string_view text, Unstorable unstorable = Unstorable::No);
    void user_key(int key_code);  // a key press reaches the control
    // Each byte a key press, then what the key does to a text or combo box's
    // text: a character is appended, Backspace takes the last one away, and
    // Enter, Escape and the other control keys type nothing.
    void user_type(std::string_view keys);

  protected:
    void raise(const std::function<void()>& handler);
    void notify(Aspect aspect);

  private:
    // The text and its unstorable mark; Change only when the text really changes.
    void store_text(std::string_view text, Unstorable unstorable);
    bool takes_text_events() const { return kind_ == Kind::TextBox || kind_ == Kind::ComboBox; }
    bool holds_entries() const { return kind_ == Kind::ListBox || kind_ == Kind::ComboBox; }
    bool has_text() const { return kind_ != Kind::ListBox && kind_ != Kind::Image; }
    // Throws Misuse naming `call` unless the kind honours it.
    void require(bool honoured, std::string_view call) const;
    void type_key(unsigned char key);

    Form& form_;
    Kind kind_;
    std::string name_;
    Control* container_;
    Rect rect_;
    bool enabled_ = true;
    std::string text_;
    bool holds_unstorable_ = false;
    Items items_;
    int selected_ = -1;
};

}  // namespace forms
