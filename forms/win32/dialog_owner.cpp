#include "dialog_owner.h"

namespace forms::win32 {

namespace {

HWND& owner() {
    static HWND window = nullptr;
    return window;
}

}  // namespace

void own_dialogs(HWND window) {
    owner() = window;
}

void disown_dialogs(HWND window) {
    if (owner() == window) owner() = nullptr;
}

HWND dialog_owner() {
    return owner() && IsWindow(owner()) ? owner() : nullptr;
}

}  // namespace forms::win32
