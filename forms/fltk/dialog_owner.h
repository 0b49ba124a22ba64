#pragma once
// The form window that message boxes and file dialogs belong to: each opens
// over it and gives the focus back to it when closed. A window registers
// itself when shown and leaves when it goes; no owner while Load runs.
namespace forms::fltk {

class FormWindow;

void own_dialogs(FormWindow& window);
void disown_dialogs(FormWindow& window);
FormWindow* dialog_owner();  // nullptr when no form window is shown

// Where a dialog of this size opens: centred over the owner, kept on its
// screen; centred on the screen without an owner.
struct DialogPlace {
    int x = 0, y = 0;
};
DialogPlace dialog_place(int width, int height);

}  // namespace forms::fltk
