// Holds Wine's desktop on the display it was started on until it is ended.
// script/test starts it before any test: a Windows program started later with
// no display (the scanner's end-to-end cases) then joins this desktop instead
// of starting one that can show no window, and the order of the suites stops
// mattering. A desktop lasts while a program besides its own is on it.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // A message-only window puts this program on the desktop, unseen.
    if (!CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                         nullptr)) {
        return 1;
    }
    // One line on standard output says the desktop is there.
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "ready\n", 6, &written, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
