// Windows copiers are this program started again as
//   Zorvan-Collect.exe --copier NUMBER SOURCE
// with its standard input and output as its channel to the run and NUL as its
// error stream, inheriting no other handle: a copier left behind holds none of
// the run's streams. The run looks at every channel in turn (anonymous pipes
// cannot be waited on together) and ends a silent copier with TerminateProcess.
#include <windows.h>

#include <string>

#include "copier.h"
#include "copiers.h"
#include "copy_watch.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::collect {

namespace {

using Clock = CopyWatch::Clock;
constexpr wchar_t kCopierOption[] = L"--copier";

class StreamChannel final : public CopierChannel {
  public:
    void send(char byte) override {
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), &byte, 1, &written, nullptr);
    }
    bool wait_for_go() override {
        char byte = 0;
        DWORD got = 0;
        return ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got == 1 &&
               byte == kGo;
    }
};

std::wstring program_path() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

// One argument quoted as Windows splits it again: backslashes before the
// closing quote doubled (a path holds no quote of its own).
std::wstring quoted(const std::wstring& argument) {
    std::size_t backslashes = 0;
    while (backslashes < argument.size() && argument[argument.size() - 1 - backslashes] == L'\\')
        ++backslashes;
    return L"\"" + argument + std::wstring(backslashes, L'\\') + L"\"";
}

struct Copier {
    HANDLE process = nullptr;
    HANDLE status = nullptr;  // what the copier says, read here
    HANDLE go = nullptr;      // the run's word to it
    CopyWatch watch;
};

void close_channel(Copier& copier) {
    for (HANDLE* handle : {&copier.status, &copier.go, &copier.process}) {
        if (*handle) CloseHandle(*handle);
        *handle = nullptr;
    }
}

// A pipe whose one end (`inherited_end`: 0 read, 1 write) the copier gets.
bool make_pipe(HANDLE ends[2], int inherited_end) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&ends[0], &ends[1], &inherit, 0)) return false;
    SetHandleInformation(ends[1 - inherited_end], HANDLE_FLAG_INHERIT, 0);
    return true;
}

HANDLE inheritable_null() {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, OPEN_EXISTING, 0, nullptr);
}

bool start_process(const CopyJob& job, HANDLE input, HANDLE output, HANDLE error,
                   HANDLE& process) {
    const std::wstring program = program_path();
    std::wstring line = quoted(program) + L" " + kCopierOption + L" " +
                        std::to_wstring(job.computer) + L" " + quoted(job.source.native());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, &started))
        return false;
    CloseHandle(started.hThread);
    process = started.hProcess;
    return true;
}

Copier start(const CopyJob& job, HANDLE null) {
    Copier copier{nullptr, nullptr, nullptr, CopyWatch(Clock::now())};
    HANDLE status[2]{}, go[2]{};
    const bool piped = make_pipe(status, 1) && make_pipe(go, 0);
    const bool started = piped && start_process(job, go[0], status[1], null, copier.process);
    for (HANDLE end : {status[1], go[0]})
        if (end) CloseHandle(end);
    copier.status = status[0];
    copier.go = go[1];
    if (!started) {
        close_channel(copier);
        copier.watch.take(static_cast<char>(Outcome::NotStarted), Clock::now());
    }
    return copier;
}

// Reads what has arrived; true when anything had.
bool read_from(Copier& copier) {
    DWORD available = 0;
    if (!PeekNamedPipe(copier.status, nullptr, 0, nullptr, &available, nullptr)) {
        copier.watch.channel_closed();
        close_channel(copier);
        return true;
    }
    if (available == 0) return false;
    char bytes[256];
    DWORD got = 0;
    ReadFile(copier.status, bytes, available < sizeof bytes ? available : sizeof bytes, &got,
             nullptr);
    const Clock::time_point now = Clock::now();
    for (DWORD i = 0; i < got; ++i) {
        DWORD written = 0;
        if (copier.watch.take(bytes[i], now) && !WriteFile(copier.go, &kGo, 1, &written, nullptr))
            copier.watch.channel_closed();
    }
    if (copier.watch.ended()) close_channel(copier);
    return true;
}

void give_up_if_silent(Copier& copier, Clock::duration timeout) {
    const auto deadline = copier.watch.deadline(timeout);
    if (!deadline || *deadline > Clock::now()) return;
    TerminateProcess(copier.process, 1);
    copier.watch.give_up();
    close_channel(copier);
}

// One look at every copier still going; false when none is.
bool look_round(std::vector<Copier>& copiers, Clock::duration timeout) {
    bool going = false, heard = false;
    for (Copier& copier : copiers) {
        if (copier.watch.ended()) continue;
        going = true;
        heard = read_from(copier) || heard;
        if (!copier.watch.ended()) give_up_if_silent(copier, timeout);
    }
    if (going && !heard) Sleep(1);
    return going;
}

// The run's own streams are no copier's: only the handles given to each are inherited.
void keep_streams_to_this_process() {
    for (DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        const HANDLE handle = GetStdHandle(stream);
        if (handle && handle != INVALID_HANDLE_VALUE)
            SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
    }
}

}  // namespace

std::vector<Outcome> run_copiers(const std::vector<CopyJob>& jobs,
                                 std::chrono::milliseconds timeout) {
    keep_streams_to_this_process();
    const HANDLE null = inheritable_null();
    std::vector<Copier> copiers;
    for (const CopyJob& job : jobs) copiers.push_back(start(job, null));
    if (null != INVALID_HANDLE_VALUE) CloseHandle(null);
    while (look_round(copiers, timeout)) {
    }
    std::vector<Outcome> outcomes;
    for (const Copier& copier : copiers) outcomes.push_back(copier.watch.outcome());
    return outcomes;
}

std::optional<int> run_as_copier(const std::vector<NativeText>& arguments) {
    if (arguments.size() != 3 || arguments[0] != kCopierOption) return std::nullopt;
    const int computer = _wtoi(arguments[1].c_str());
    StreamChannel channel;
    copy_source(arguments[2], computer_findings_path(program_folder(), computer), channel);
    return 0;
}

}  // namespace zorvan::collect
