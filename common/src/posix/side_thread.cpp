// The system's side of SideThread: a POSIX thread kept for the object's life,
// woken through a mutex and a condition.
#include "zorvan/side_thread.h"

#include <pthread.h>

namespace zorvan {

namespace {

// Loads of a counter tried before sleeping: the other side's half is often
// done within microseconds of this one's, less than a wake from sleep.
constexpr int kSpins = 1 << 16;

}  // namespace

// Its mutex and condition are made by their init calls, as objects on the
// heap must be (the static initializers are for static ones).
struct SideThread::Native {
    Native() {
        pthread_mutex_init(&lock, nullptr);
        pthread_cond_init(&changed, nullptr);
    }

    static void* body(void* side) {
        static_cast<SideThread*>(side)->run();
        return nullptr;
    }

    // Makes a change the other side waits for under the lock, so a waiter
    // that found nothing changed is already asleep when it is woken.
    template <class Change>
    void tell(Change change) {
        pthread_mutex_lock(&lock);
        change();
        pthread_mutex_unlock(&lock);
        pthread_cond_broadcast(&changed);
    }

    // Waits until reached() holds, spinning first.
    template <class Reached>
    void wait_until(Reached reached) {
        for (int spin = 0; spin < kSpins; ++spin) {
            if (reached()) return;
        }
        pthread_mutex_lock(&lock);
        while (!reached()) pthread_cond_wait(&changed, &lock);
        pthread_mutex_unlock(&lock);
    }

    pthread_t thread{};
    bool started = false;
    pthread_mutex_t lock;
    pthread_cond_t changed;
};

SideThread::SideThread() : native_(std::make_unique<Native>()) {}

SideThread::~SideThread() {
    if (native_->started) {
        native_->tell([this] {
            quitting_.store(true);
            jobs_started_.fetch_add(1, std::memory_order_release);
        });
        pthread_join(native_->thread, nullptr);
    }
    pthread_cond_destroy(&native_->changed);
    pthread_mutex_destroy(&native_->lock);
}

bool SideThread::start(void (*job)(void*), void* context) {
    if (!native_->started) {
        if (pthread_create(&native_->thread, nullptr, Native::body, this) != 0) return false;
        native_->started = true;
    }
    job_ = job;
    context_ = context;
    native_->tell([this] { jobs_started_.fetch_add(1, std::memory_order_release); });
    return true;
}

void SideThread::run() {
    for (std::uint32_t jobs = 0;;) {
        native_->wait_until([&] { return jobs_started_.load(std::memory_order_acquire) != jobs; });
        jobs = jobs_started_.load(std::memory_order_acquire);
        if (quitting_.load()) return;
        job_(context_);
        native_->tell([&] { jobs_ended_.store(jobs, std::memory_order_release); });
    }
}

void SideThread::wait() {
    const std::uint32_t jobs = jobs_started_.load(std::memory_order_relaxed);
    native_->wait_until([&] { return jobs_ended_.load(std::memory_order_acquire) == jobs; });
}

}  // namespace zorvan
