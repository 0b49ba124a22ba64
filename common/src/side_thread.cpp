#include "zorvan/side_thread.h"

#include <utility>

namespace zorvan {

namespace {

// Loads of a counter tried before sleeping on it: the other side's half is
// often done within microseconds of this one's, less than a wake from sleep.
constexpr int kSpins = 1 << 16;

// Waits until `counter` holds `wanted`, spinning first.
void wait_for(const std::atomic<std::uint32_t>& counter, std::uint32_t wanted) {
    for (int spin = 0; spin < kSpins; ++spin) {
        if (counter.load(std::memory_order_acquire) == wanted) return;
    }
    for (std::uint32_t seen; (seen = counter.load(std::memory_order_acquire)) != wanted;) {
        counter.wait(seen, std::memory_order_acquire);
    }
}

}  // namespace

SideThread::~SideThread() {
    if (!started_) return;
    quitting_.store(true);
    jobs_started_.fetch_add(1, std::memory_order_release);
    jobs_started_.notify_one();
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
    jobs_started_.fetch_add(1, std::memory_order_release);
    jobs_started_.notify_one();
    return true;
}

void SideThread::run() {
    for (std::uint32_t jobs = 0;;) {
        jobs_started_.wait(jobs, std::memory_order_acquire);
        jobs = jobs_started_.load(std::memory_order_acquire);
        if (quitting_.load()) return;
        try {
            job_();
        } catch (...) {
            failure_ = std::current_exception();
        }
        jobs_ended_.store(jobs, std::memory_order_release);
        jobs_ended_.notify_one();
    }
}

void SideThread::wait_for_end() {
    wait_for(jobs_ended_, jobs_started_.load(std::memory_order_relaxed));
}

void SideThread::wait() {
    wait_for_end();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace zorvan
