#include "forms/run.h"

#include <string>

#include "window.h"
#include "windows_api.h"
#include "zorvan/cp1251.h"

namespace forms {

namespace {

// Wine without an X display, or a session without a desktop, makes no window at
// all; a throwaway hidden one tells before the program has done anything.
bool windows_can_open() {
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}

// No message box can open either, so the reason goes to standard error, if any.
void report_no_window(const Form& form) {
    const std::string text = zorvan::cp1251_to_utf8(form.text()) +
                             ": no window can be opened (no desktop to show it on).\r\n";
    HANDLE error_output = GetStdHandle(STD_ERROR_HANDLE);
    if (error_output == nullptr || error_output == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(error_output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

// Asked before Load: a program that cannot show its window must not have done
// any of its work (the editor's Load creates its lists).
int run(Form& form) {
    if (!windows_can_open()) {
        report_no_window(form);
        return 1;
    }
    form.load();
    if (form.ended()) return form.exit_status();
    win32::FormWindow window(form);
    if (!window.created()) return 1;
    window.show();
    window.run_until_end();
    return form.exit_status();
}

}  // namespace forms
