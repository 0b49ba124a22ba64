#include "wake_ups.h"

#include <pthread.h>

#include <vector>

namespace zorvan::report {

// Made by the init calls, as objects on the heap must be (the static
// initializers are for static ones), and never moved after.
struct WakeUps::Native {
    explicit Native(std::size_t count) : wake_ups(count) {
        pthread_mutex_init(&lock, nullptr);
        for (pthread_cond_t& wake_up : wake_ups) pthread_cond_init(&wake_up, nullptr);
    }

    pthread_mutex_t lock;
    std::vector<pthread_cond_t> wake_ups;
};

WakeUps::WakeUps(std::size_t count) : native_(std::make_unique<Native>(count < 1 ? 1 : count)) {}

WakeUps::~WakeUps() {
    for (pthread_cond_t& wake_up : native_->wake_ups) pthread_cond_destroy(&wake_up);
    pthread_mutex_destroy(&native_->lock);
}

std::size_t WakeUps::count() const {
    return native_->wake_ups.size();
}
void WakeUps::lock() {
    pthread_mutex_lock(&native_->lock);
}
void WakeUps::unlock() {
    pthread_mutex_unlock(&native_->lock);
}

void WakeUps::wait(std::size_t index) {
    pthread_cond_wait(&native_->wake_ups[index], &native_->lock);
}

void WakeUps::wake(std::size_t index) {
    pthread_cond_signal(&native_->wake_ups[index]);
}

}  // namespace zorvan::report
