#include "wake_ups.h"

#include <pthread.h>

#include <vector>

namespace zorvan::report {

struct WakeUps::Native {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    std::vector<pthread_cond_t> wake_ups;
};

WakeUps::WakeUps(std::size_t count) : native_(std::make_unique<Native>()) {
    native_->wake_ups.assign(count < 1 ? 1 : count, PTHREAD_COND_INITIALIZER);
}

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
