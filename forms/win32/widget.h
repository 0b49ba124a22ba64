#pragma once
// One control's native window, and what the backend keeps beside it.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "forms/control.h"
#include "picture.h"
#include "windows_api.h"

namespace forms::win32 {

struct Widget {
    explicit Widget(Control& shown) : control(shown) {}

    Control& control;
    HWND hwnd = nullptr;
    HWND typing = nullptr;  // where keys are typed: the edit itself, or a combo box's inner edit
    bool frozen = false;    // redraw is off while one reaction adds entries
    std::size_t room = 0;   // entries a list box has storage for (LB_INITSTORAGE)
    // The control class's own procedure, below the input watch's subclass:
    // entries are added through it, skipping the subclass chain, which under
    // Wine costs a wineserver round trip per message (comctl32 finds its
    // data with GetPropW), 60 µs for each of a million entries.
    WNDPROC own_procedure = nullptr;
    bool choosing = false;  // a combo box writes the entry chosen from its list into its field
    // What the control shows (code page 1251) while a user's edit of it goes
    // to the model, read once: the model's echo compares with it instead of
    // reading and converting the text again.
    std::optional<std::string> known_text;
    struct Press {
        bool held = false;      // the mouse button went down in the list box
        bool on_entry = false;  // ... over one of its entries
    } press;
    std::unique_ptr<PictureBits> picture;  // images only
};

// Creates the control's native window, filled with the model's present state.
// Its place and font are set by the window's layout.
void create_native(Widget& widget, HWND parent, int id, bool tab_stop);

}  // namespace forms::win32
