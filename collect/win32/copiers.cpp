// Windows copies every source in one copier process, one thread per source:
//   Zorvan-Collect.exe --copier
// (a process per source would cost the run more time to start than a room
// of stalled sources may take). Its standard input and output are its
// channel to the run: first the sources, each as its length and its UTF-16
// characters, then messages of a computer's number and one byte each way.
// It inherits no other handle. A stalled thread holds only the copier process,
// which the run ends with TerminateProcess once every other computer is done.
#include "copiers.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "copier.h"
#include "copy_watch.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"

namespace zorvan::collect {

namespace {

using Clock = CopyWatch::Clock;
constexpr wchar_t kCopierOption[] = L"--copier";
constexpr SIZE_T kThreadStack = 256 * 1024;

// ---- the copier process ----

// The run's word for each computer, from the reader of standard input.
struct GoWords {
    std::vector<HANDLE> said;  // an event per computer, set by the run's word or its end
    std::vector<char> words;   // kGo, or 0 when the run is gone
};

class ComputerChannel final : public CopierChannel {
  public:
    ComputerChannel(int computer, GoWords& go) : computer_(computer), go_(go) {}
    void send(char byte) override {
        const char message[2] = {static_cast<char>(computer_), byte};
        DWORD written = 0;  // a pipe write of two bytes is never split
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), message, 2, &written, nullptr);
    }
    bool wait_for_go() override {
        WaitForSingleObject(go_.said[computer_], INFINITE);
        return go_.words[computer_] == kGo;
    }

  private:
    int computer_;
    GoWords& go_;
};

DWORD WINAPI read_go_words(void* context) {
    GoWords& go = *static_cast<GoWords*>(context);
    unsigned char message[2];
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), message, 2, &got, nullptr) && got == 2) {
        if (message[0] >= go.said.size()) continue;
        go.words[message[0]] = static_cast<char>(message[1]);
        SetEvent(go.said[message[0]]);
    }
    for (HANDLE said : go.said) SetEvent(said);  // the run is gone: no copy is put in place
    return 0;
}

struct SourceCopy {
    CopyJob job;
    ComputerChannel channel;
};

DWORD WINAPI copy_one(void* context) {
    SourceCopy& copy = *static_cast<SourceCopy*>(context);
    copy_source(copy.job.source, copy.job.target, copy.channel);
    return 0;
}

bool read_all(void* into, DWORD size) {
    DWORD got = 0;
    return ReadFile(GetStdHandle(STD_INPUT_HANDLE), into, size, &got, nullptr) && got == size;
}

// The sources of computers 1, 2, ... as the run sent them.
std::vector<NativeText> read_sources() {
    std::vector<NativeText> sources;
    std::uint32_t count = 0, length = 0;
    if (!read_all(&count, sizeof count)) return sources;
    for (std::uint32_t i = 0; i < count && read_all(&length, sizeof length); ++i) {
        NativeText source(length, L'\0');
        if (!read_all(source.data(), length * sizeof(wchar_t))) break;
        sources.push_back(std::move(source));
    }
    return sources;
}

int run_copier() {
    const std::vector<NativeText> sources = read_sources();
    const int count = static_cast<int>(sources.size());
    GoWords go;
    for (int computer = 0; computer <= count; ++computer)
        go.said.push_back(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    go.words.assign(static_cast<std::size_t>(count) + 1, 0);
    CreateThread(nullptr, kThreadStack, read_go_words, &go, STACK_SIZE_PARAM_IS_A_RESERVATION,
                 nullptr);
    const Path folder = program_folder();
    std::vector<std::unique_ptr<SourceCopy>> copies;
    std::vector<HANDLE> threads;
    for (int computer = 1; computer <= count; ++computer) {
        copies.push_back(std::make_unique<SourceCopy>(SourceCopy{
            {computer, Path(sources[computer - 1]), computer_findings_path(folder, computer)},
            ComputerChannel(computer, go)}));
        threads.push_back(CreateThread(nullptr, kThreadStack, copy_one, copies.back().get(),
                                       STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    }
    for (HANDLE thread : threads) WaitForSingleObject(thread, INFINITE);
    return 0;
}

// ---- the run ----

std::wstring program_path() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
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

// Startup information that lets the copier inherit only `handles`, whatever
// else this process holds as inheritable (the caller's streams, or handles it
// passed on beside them), so a copier left behind holds nothing of the caller's.
class OnlyHandles {
  public:
    explicit OnlyHandles(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        list_.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list_.data());
        startup_.StartupInfo.cb = sizeof startup_;
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        startup_.lpAttributeList = list;  // only a list made here is deleted
        ready_ =
            UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                      handles_.size() * sizeof(HANDLE), nullptr, nullptr);
    }
    ~OnlyHandles() {
        if (startup_.lpAttributeList) DeleteProcThreadAttributeList(startup_.lpAttributeList);
    }
    OnlyHandles(const OnlyHandles&) = delete;
    OnlyHandles& operator=(const OnlyHandles&) = delete;

    bool ready() const { return ready_; }
    STARTUPINFOEXW& startup() { return startup_; }

  private:
    std::vector<HANDLE> handles_;
    std::vector<char> list_;
    STARTUPINFOEXW startup_{};
    bool ready_ = false;
};

class CopierProcess {
  public:
    CopierProcess() = default;
    ~CopierProcess() {
        for (HANDLE handle : {status_, go_, process_})
            if (handle) CloseHandle(handle);
    }
    CopierProcess(const CopierProcess&) = delete;
    CopierProcess& operator=(const CopierProcess&) = delete;

    bool start(const std::vector<CopyJob>& jobs);
    // The messages that have arrived, two bytes each; false once the channel is closed.
    bool take_arrived(std::string& messages);
    void say_go(int computer) {
        const char message[2] = {static_cast<char>(computer), kGo};
        send(message, 2);
    }
    void end() { TerminateProcess(process_, 1); }

  private:
    bool launch(HANDLE input, HANDLE output, HANDLE null);
    bool send(const void* bytes, std::size_t size);
    bool send_sources(const std::vector<CopyJob>& jobs);

    HANDLE process_ = nullptr;
    HANDLE status_ = nullptr;  // what the copier says, read here
    HANDLE go_ = nullptr;      // the run's word to it
};

// Every end made here is closed or kept by this object, whichever step fails.
bool CopierProcess::start(const std::vector<CopyJob>& jobs) {
    HANDLE status[2]{}, go[2]{};
    const HANDLE null = inheritable_null();
    const bool started = make_pipe(status, 1) && make_pipe(go, 0) && launch(go[0], status[1], null);
    for (HANDLE end : {status[1], go[0], null})
        if (end && end != INVALID_HANDLE_VALUE) CloseHandle(end);
    status_ = status[0];
    go_ = go[1];
    return started && send_sources(jobs);
}

// The copier process, given only its two pipe ends and NUL.
bool CopierProcess::launch(HANDLE input, HANDLE output, HANDLE null) {
    const std::wstring program = program_path();
    std::wstring line = quoted(program) + L" " + kCopierOption;
    OnlyHandles inherited({input, output, null});
    STARTUPINFOW& startup = inherited.startup().StartupInfo;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = null;
    PROCESS_INFORMATION started{};
    if (!inherited.ready() || !CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                              DETACHED_PROCESS | EXTENDED_STARTUPINFO_PRESENT,
                                              nullptr, nullptr, &startup, &started))
        return false;
    CloseHandle(started.hThread);
    process_ = started.hProcess;
    return true;
}

bool CopierProcess::send(const void* bytes, std::size_t size) {
    DWORD written = 0;
    return WriteFile(go_, bytes, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

bool CopierProcess::send_sources(const std::vector<CopyJob>& jobs) {
    const auto count = static_cast<std::uint32_t>(jobs.size());
    bool sent = send(&count, sizeof count);
    for (const CopyJob& job : jobs) {
        const NativeText& source = job.source.native();
        const auto length = static_cast<std::uint32_t>(source.size());
        sent = sent && send(&length, sizeof length) &&
               send(source.data(), source.size() * sizeof(wchar_t));
    }
    return sent;
}

bool CopierProcess::take_arrived(std::string& messages) {
    DWORD available = 0;
    if (!PeekNamedPipe(status_, nullptr, 0, nullptr, &available, nullptr)) return false;
    if (available == 0) return true;
    const std::size_t had = messages.size();
    messages.resize(had + available);
    DWORD got = 0;
    if (!ReadFile(status_, messages.data() + had, available, &got, nullptr)) return false;
    messages.resize(had + got);
    return true;
}

struct Room {
    std::vector<CopyWatch> watches;  // index 0 unused: computers count from 1
    bool done() const {
        for (std::size_t i = 1; i < watches.size(); ++i)
            if (!watches[i].ended()) return false;
        return true;
    }
};

// Hands every whole message that arrived to its computer's watch.
void hand_on(std::string& messages, Room& room, CopierProcess& copier) {
    const Clock::time_point now = Clock::now();
    std::size_t at = 0;
    for (; at + 1 < messages.size(); at += 2) {
        const auto computer = static_cast<unsigned char>(messages[at]);
        if (computer == 0 || computer >= room.watches.size()) continue;
        if (room.watches[computer].take(messages[at + 1], now)) copier.say_go(computer);
    }
    messages.erase(0, at);
}

void give_up_silent(Room& room, Clock::duration timeout) {
    const Clock::time_point now = Clock::now();
    for (CopyWatch& watch : room.watches) {
        const auto deadline = watch.deadline(timeout);
        if (deadline && *deadline <= now) watch.give_up();
    }
}

void channel_closed(Room& room) {
    for (CopyWatch& watch : room.watches) watch.channel_closed();
}

}  // namespace

std::vector<Outcome> run_copiers(const std::vector<CopyJob>& jobs,
                                 std::chrono::milliseconds timeout) {
    const int count = static_cast<int>(jobs.size());
    Room room{std::vector<CopyWatch>(jobs.size() + 1, CopyWatch(Clock::now()))};
    CopierProcess copier;
    if (count > 0 && !copier.start(jobs)) {
        for (CopyWatch& watch : room.watches)
            watch.take(static_cast<char>(Outcome::NotStarted), {});
    }
    std::string messages;
    while (!room.done()) {
        const std::size_t had = messages.size();
        if (!copier.take_arrived(messages)) channel_closed(room);
        hand_on(messages, room, copier);
        give_up_silent(room, timeout);
        if (messages.size() == had) Sleep(1);
    }
    copier.end();  // what is left of it waits on sources given up on
    std::vector<Outcome> outcomes;
    for (int computer = 1; computer <= count; ++computer)
        outcomes.push_back(room.watches[computer].outcome());
    return outcomes;
}

std::optional<int> run_as_copier(const std::vector<NativeText>& arguments) {
    if (arguments.size() != 1 || arguments[0] != kCopierOption) return std::nullopt;
    return run_copier();
}

}  // namespace zorvan::collect
