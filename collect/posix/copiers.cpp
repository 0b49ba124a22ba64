// Linux copiers are forked: each child copies its source and ends with _exit,
// and the run kills a silent one with SIGKILL. A child in uninterruptible
// sleep (a hung NFS, CIFS or FUSE mount) ends only when its file system
// answers, so the run never waits for it; SIGCHLD is ignored, and the system
// reaps every child whenever it ends.
#include "copiers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "copier.h"
#include "copy_watch.h"

namespace zorvan::collect {

namespace {

using Clock = CopyWatch::Clock;

class PipeChannel final : public CopierChannel {
  public:
    PipeChannel(int status, int go) : status_(status), go_(go) {}
    void send(char byte) override {
        while (::write(status_, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    bool wait_for_go() override {
        char byte = 0;
        ssize_t got = 0;
        while ((got = ::read(go_, &byte, 1)) < 0 && errno == EINTR) {
        }
        return got == 1 && byte == kGo;
    }

  private:
    int status_, go_;
};

// A channel descriptor moved above the standard streams, where a caller that
// started the run with one of them closed leaves it.
int above_streams(int descriptor) {
    return descriptor > 2 ? descriptor : ::fcntl(descriptor, F_DUPFD, 3);
}

// Keeps only the channel's two descriptors: the standard streams become
// /dev/null, so a child left behind holds no stream of whoever started the run.
void detach_streams(int& status, int& go) {
    status = above_streams(status);
    go = above_streams(go);
    const int null = ::open("/dev/null", O_RDWR);
    for (int stream = 0; stream <= 2; ++stream) {
        if (null < 0 || ::dup2(null, stream) < 0) ::close(stream);
    }
    const int low = status < go ? status : go, high = status < go ? go : status;
    ::close_range(3, low - 1, 0);
    ::close_range(low + 1, high - 1, 0);
    ::close_range(high + 1, ~0U, 0);
}

[[noreturn]] void be_copier(const CopyJob& job, int status, int go) {
    detach_streams(status, go);
    // A run that is gone shows as a failed write, so the copy is thrown away.
    ::signal(SIGPIPE, SIG_IGN);
    PipeChannel channel(status, go);
    copy_source(job.source, job.target, channel);
    ::_exit(0);
}

struct Copier {
    pid_t pid = -1;
    int status = -1;  // what the copier says, read here
    int go = -1;      // the run's word to it
    CopyWatch watch;
};

void close_channel(Copier& copier) {
    ::close(copier.status);
    ::close(copier.go);
    copier.status = copier.go = -1;
}

Copier start(const CopyJob& job, Clock::time_point now) {
    Copier copier{-1, -1, -1, CopyWatch(now)};
    int status[2], go[2];
    if (::pipe2(status, O_CLOEXEC) != 0) return copier;
    if (::pipe2(go, O_CLOEXEC) != 0) {
        ::close(status[0]);
        ::close(status[1]);
        return copier;
    }
    copier.pid = ::fork();
    if (copier.pid == 0) be_copier(job, status[1], go[0]);
    ::close(status[1]);
    ::close(go[0]);
    copier.status = status[0];
    copier.go = go[1];
    if (copier.pid < 0) close_channel(copier);
    return copier;
}

void read_from(Copier& copier, Clock::time_point now) {
    char bytes[256];
    const ssize_t got = ::read(copier.status, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) return;
    if (got <= 0) copier.watch.channel_closed();
    for (ssize_t i = 0; i < got; ++i) {
        if (!copier.watch.take(bytes[i], now)) continue;
        if (::write(copier.go, &kGo, 1) != 1) copier.watch.channel_closed();
    }
    if (copier.watch.ended()) close_channel(copier);
}

// Milliseconds until the nearest deadline, or -1 when none is set.
int wait_time(const std::vector<Copier>& copiers, Clock::duration timeout, Clock::time_point now) {
    std::optional<Clock::time_point> nearest;
    for (const Copier& copier : copiers) {
        const auto deadline = copier.watch.deadline(timeout);
        if (deadline && (!nearest || *deadline < *nearest)) nearest = deadline;
    }
    if (!nearest) return -1;
    if (*nearest <= now) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*nearest - now).count());
}

void give_up_silent(std::vector<Copier>& copiers, Clock::duration timeout, Clock::time_point now) {
    for (Copier& copier : copiers) {
        const auto deadline = copier.watch.deadline(timeout);
        if (!deadline || *deadline > now) continue;
        ::kill(copier.pid, SIGKILL);
        copier.watch.give_up();
        close_channel(copier);
    }
}

// One wait for every copier still going; false when none is.
bool wait_round(std::vector<Copier>& copiers, Clock::duration timeout) {
    std::vector<pollfd> waits;
    std::vector<Copier*> waiting;
    for (Copier& copier : copiers) {
        if (copier.watch.ended()) continue;
        waits.push_back({copier.status, POLLIN, 0});
        waiting.push_back(&copier);
    }
    if (waits.empty()) return false;
    const int ready = ::poll(waits.data(), waits.size(), wait_time(copiers, timeout, Clock::now()));
    const Clock::time_point now = Clock::now();
    for (std::size_t i = 0; ready > 0 && i < waits.size(); ++i)
        if (waits[i].revents != 0) read_from(*waiting[i], now);
    give_up_silent(copiers, timeout, now);
    return true;
}

}  // namespace

std::vector<Outcome> run_copiers(const std::vector<CopyJob>& jobs,
                                 std::chrono::milliseconds timeout) {
    ::signal(SIGCHLD, SIG_IGN);
    // A copier that is gone shows as a closed channel, never ends the run.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<Copier> copiers;
    for (const CopyJob& job : jobs) {
        copiers.push_back(start(job, Clock::now()));
        if (copiers.back().pid < 0)
            copiers.back().watch.take(static_cast<char>(Outcome::NotStarted), {});
    }
    while (wait_round(copiers, timeout)) {
    }
    std::vector<Outcome> outcomes;
    for (const Copier& copier : copiers) outcomes.push_back(copier.watch.outcome());
    return outcomes;
}

// Linux copiers are forked, never started by name.
std::optional<int> run_as_copier(const std::vector<NativeText>&) {
    return std::nullopt;
}

}  // namespace zorvan::collect
