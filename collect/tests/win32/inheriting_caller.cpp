// A Windows caller as many automation clients are: it starts a program with
// its output and errors on one pipe and passes on every inheritable handle it
// holds, here also the write end of a second pipe it only holds (as cmd holds
// its own caller's pipe while it runs a line with `> log`). It reads both pipes
// to their end and only then takes the program's status. It prints the
// program's output and ends with that status, or, when a pipe is not at its
// end a few seconds after the program ended (a process the program left
// behind holds it), with kStillHeld.
//
//   inheriting_caller PROGRAM [ARGUMENTS...]
#include <windows.h>

#include <string>

#include "win32/command_tail.h"

namespace {

constexpr int kStillHeld = 99;
constexpr DWORD kGraceMs = 3000;

bool start(std::wstring line, HANDLE output, PROCESS_INFORMATION& started) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = output;
    startup.hStdError = output;
    return CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &started);
}

// Reads what has arrived; false once the pipe is at its end.
bool read_arrived(HANDLE pipe, std::string& read) {
    DWORD available = 0;
    if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return false;
    std::string bytes(available, '\0');
    DWORD got = 0;
    if (available > 0 && !ReadFile(pipe, bytes.data(), available, &got, nullptr)) return false;
    read.append(bytes, 0, got);
    return true;
}

// Reads both pipes until their end; false when one is still open kGraceMs
// after `process` ended.
bool read_to_end(HANDLE output, HANDLE beside, HANDLE process, std::string& read) {
    std::string nothing;
    bool output_open = true, beside_open = true;
    ULONGLONG ended_at = 0;
    while (output_open || beside_open) {
        output_open = output_open && read_arrived(output, read);
        beside_open = beside_open && read_arrived(beside, nothing);
        if (ended_at == 0 && WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
            ended_at = GetTickCount64();
        if (ended_at != 0 && GetTickCount64() - ended_at > kGraceMs) return false;
        Sleep(10);
    }
    return true;
}

// A pipe whose write end is inheritable and whose read end, this caller's, is not.
bool make_pipe(HANDLE ends[2]) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreatePipe(&ends[0], &ends[1], &inherit, 0) &&
           SetHandleInformation(ends[0], HANDLE_FLAG_INHERIT, 0);
}

}  // namespace

int main() {
    HANDLE output[2]{}, beside[2]{};
    if (!make_pipe(output) || !make_pipe(beside)) return 1;
    PROCESS_INFORMATION started{};
    if (!start(std::wstring(zorvan::argument_tail(GetCommandLineW())), output[1], started))
        return 1;
    CloseHandle(output[1]);
    CloseHandle(beside[1]);
    std::string read;
    const bool ended = read_to_end(output[0], beside[0], started.hProcess, read);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), read.data(), static_cast<DWORD>(read.size()),
              &written, nullptr);
    DWORD status = 1;
    WaitForSingleObject(started.hProcess, INFINITE);
    GetExitCodeProcess(started.hProcess, &status);
    return ended ? static_cast<int>(status) : kStillHeld;
}
