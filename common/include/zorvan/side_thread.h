#pragma once
// A second thread for one job at a time, so that a caller can do half of a
// long task while the thread does the other half. The thread is started with
// the first job and kept for the object's life: a kept thread, still awake
// from the job before or woken, starts a job sooner than a new one.
#include <atomic>
#include <cstdint>
#include <memory>

#include "zorvan/side_thread_system.h"

namespace zorvan {

class SideThread {
  public:
    // Whether this system runs the thread at all; where it does not, start()
    // always refuses.
    static constexpr bool kRuns = kSideThreadRuns;

    SideThread();
    ~SideThread();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    // Runs job(context) on the thread; the job throws nothing (it keeps its
    // own failures for the caller), and what `context` points to lives until
    // wait() returns. One job at a time. False when no thread can be had
    // (none could be started, or the system's side has none): the job has
    // not run, and the caller does the work itself.
    bool start(void (*job)(void*), void* context);
    void wait();  // returns once the job has ended (at once when none runs)

    // Waits for the job when the scope that started it ends, however it
    // ends, so that no job outlives what it writes into.
    struct Waited {
        SideThread& thread;
        ~Waited() { thread.wait(); }
    };

  private:
    // The system's side (side_thread.cpp of each system).
    struct Native;
    void run();

    std::unique_ptr<Native> native_;
    void (*job_)(void*) = nullptr;
    void* context_ = nullptr;
    // Jobs started and ended; a change of either wakes the other side.
    std::atomic<std::uint32_t> jobs_started_{0}, jobs_ended_{0};
    std::atomic<bool> quitting_{false};
};

}  // namespace zorvan
