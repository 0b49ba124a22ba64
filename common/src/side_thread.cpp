#include "zorvan/side_thread.h"

#include <utility>

namespace zorvan {

namespace {

// Loads of a counter tried before sleeping: the other side's half is often
// done within microseconds of this one's, less than a wake from sleep.
constexpr int kSpins = 1 << 16;

}  // namespace

// The change is made under the lock, so a waiter that found nothing changed
// is already waiting when it is woken.
template <class Change>
void SideThread::tell(Change change) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        change();
    }
    changed_.notify_all();
}

template <class Reached>
void SideThread::wait_until(Reached reached) {
    for (int spin = 0; spin < kSpins; ++spin) {
        if (reached()) return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, reached);
}

SideThread::~SideThread() {
    if (!started_) return;
    tell([this] {
        quitting_.store(true);
        jobs_started_.fetch_add(1, std::memory_order_release);
    });
    thread_.join();
}

bool SideThread::start(std::function<void()> job) {
    if (!started_) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::exception&) {  // no thread to be had, or no memory for one
            return false;
        }
        started_ = true;
    }
    job_ = std::move(job);
    failure_ = nullptr;
    tell([this] { jobs_started_.fetch_add(1, std::memory_order_release); });
    return true;
}

void SideThread::run() {
    for (std::uint32_t jobs = 0;;) {
        wait_until([&] { return jobs_started_.load(std::memory_order_acquire) != jobs; });
        jobs = jobs_started_.load(std::memory_order_acquire);
        if (quitting_.load()) return;
        try {
            job_();
        } catch (...) {
            failure_ = std::current_exception();
        }
        tell([&] { jobs_ended_.store(jobs, std::memory_order_release); });
    }
}

void SideThread::wait_for_end() {
    const std::uint32_t jobs = jobs_started_.load(std::memory_order_relaxed);
    wait_until([&] { return jobs_ended_.load(std::memory_order_acquire) == jobs; });
}

void SideThread::wait() {
    wait_for_end();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace zorvan
