#include "system_call_table.h"

#include <cerrno>

#include "win32/system_calls.h"

namespace zorvan::testing {

namespace {

SystemCalls real_calls;

HANDLE WINAPI failing_create_file(LPCWSTR name, DWORD access, DWORD share,
                                  LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                                  HANDLE model) {
    const bool to_write = (access & GENERIC_WRITE) != 0;
    if (!to_write || !FailingCall::fails_now(SystemCall::Open, name)) {
        return real_calls.create_file(name, access, share, security, disposition, flags, model);
    }
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
}

FILE* __cdecl failing_open_stream(const wchar_t* name, const wchar_t* mode, int share) {
    const bool to_write = mode[0] != L'r';
    if (!to_write || !FailingCall::fails_now(SystemCall::Open, name)) {
        return real_calls.open_stream(name, mode, share);
    }
    errno = EACCES;
    return nullptr;
}

BOOL WINAPI failing_write_file(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written,
                               LPOVERLAPPED overlapped) {
    if (!FailingCall::fails_now(SystemCall::Write)) {
        return real_calls.write_file(file, bytes, count, written, overlapped);
    }
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

BOOL WINAPI failing_flush_file(HANDLE file) {
    if (!FailingCall::fails_now(SystemCall::Sync)) return real_calls.flush_file(file);
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
}

BOOL WINAPI failing_move_file(LPCWSTR from, LPCWSTR to, DWORD flags) {
    if (!FailingCall::fails_now(SystemCall::Rename, to))
        return real_calls.move_file(from, to, flags);
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

}  // namespace

void put_failing_call(SystemCall call) {
    real_calls = system_calls;
    switch (call) {
        case SystemCall::Open:
            system_calls.create_file = failing_create_file;
            system_calls.open_stream = failing_open_stream;
            break;
        case SystemCall::Write:
            system_calls.write_file = failing_write_file;
            break;
        case SystemCall::Sync:
            system_calls.flush_file = failing_flush_file;
            break;
        case SystemCall::Rename:
            system_calls.move_file = failing_move_file;
            break;
    }
}

void put_real_calls_back() {
    system_calls = real_calls;
}

}  // namespace zorvan::testing
