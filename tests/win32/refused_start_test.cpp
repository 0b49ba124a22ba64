// The real Zorvan-Server.exe started with a computer count it refuses (before
// it looks at any file): its message box is answered with OK, as the operator
// would, and the program ends with exit status 1.
#include <string>

#include "shown_window.h"
#include "window_text.h"

namespace zorvan::program_tests {
namespace {

// The built program, as this process spells its path (a Unix path seen on drive Z:).
std::wstring built_viewer() {
    std::string path = ZORVAN_BIN_DIR "/Zorvan-Server.exe";
    if (path.front() == '/') path = "Z:" + path;
    for (char& c : path) c = c == '/' ? '\\' : c;
    return forms::win32::wide_text(path);
}

struct DialogSearch {
    DWORD process;
    HWND found = nullptr;
};

// EnumWindows' callback: stops at the process's first shown dialog box.
BOOL CALLBACK take_dialog_of_process(HWND window, LPARAM data) {
    auto& wanted = *reinterpret_cast<DialogSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (owner != wanted.process || std::wstring(name) != L"#32770" || !IsWindowVisible(window)) {
        return TRUE;
    }
    wanted.found = window;
    return FALSE;
}

// The first shown dialog box of the process, waited for a few seconds.
HWND wait_for_dialog_of(DWORD process) {
    DialogSearch search{process};
    for (int attempt = 0; attempt < 400 && !search.found; ++attempt) {
        EnumWindows(take_dialog_of_process, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(25);
    }
    return search.found;
}

TEST(RefusedStart, AComputerCountOutOf0To255EndsWithStatus1) {
    OneWindowAtATime turn;
    std::wstring command = L"\"" + built_viewer() + L"\" 300";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &started))
        << "cannot start " << forms::win32::to_cp1251(built_viewer().c_str()).text;

    HWND refusal = wait_for_dialog_of(started.dwProcessId);
    EXPECT_NE(refusal, nullptr) << "no message box";
    if (refusal) PostMessageW(refusal, WM_COMMAND, IDOK, 0);
    const bool ended = WaitForSingleObject(started.hProcess, 20000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(started.hProcess, 99);
    DWORD status = 0;
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    EXPECT_TRUE(ended);
    EXPECT_EQ(status, 1u);
}

}  // namespace
}  // namespace zorvan::program_tests
