#pragma once
// A second thread for one job at a time, so that a caller can do half of a
// long task while the thread does the other half. The thread is started with
// the first job and kept for the object's life: starting one costs more than
// the halves of a short task save.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zorvan {

class SideThread {
  public:
    SideThread() = default;
    ~SideThread();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    // Runs `job` on the thread. False when no thread could be started: the
    // job has not run, and the caller does the work itself.
    bool start(std::function<void()> job);
    // Returns once the job has ended; an exception it threw is thrown here.
    void wait();

    // Waits for the job when the scope that started it ends, however it
    // ends, so that no job outlives what it writes into; what the job threw
    // is for wait() to hand on (the scope's own exception is on its way).
    struct Waited {
        SideThread& thread;
        ~Waited() { thread.wait_for_end(); }
    };

  private:
    void run();
    void wait_for_end();
    // Makes a change the other side waits for, and wakes it.
    template <class Change>
    void tell(Change change);
    // Waits until reached() holds, spinning first.
    template <class Reached>
    void wait_until(Reached reached);

    std::thread thread_;
    bool started_ = false;
    std::function<void()> job_;   // the thread's from start() until it ends
    std::exception_ptr failure_;  // what the job threw
    // Jobs started and ended; a change of either wakes the other side.
    std::atomic<std::uint32_t> jobs_started_{0}, jobs_ended_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> quitting_{false};
};

}  // namespace zorvan
