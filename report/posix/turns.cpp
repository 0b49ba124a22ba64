#include "turns.h"

#include <pthread.h>

#include <vector>

namespace zorvan::report {

// The thread waiting for turn t waits on wake_ups[t % size].
struct Turns::Native {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    std::vector<pthread_cond_t> wake_ups;
    std::size_t passed = 0;
};

Turns::Turns(std::size_t waiters) : native_(std::make_unique<Native>()) {
    native_->wake_ups.assign(waiters < 1 ? 1 : waiters, PTHREAD_COND_INITIALIZER);
}

Turns::~Turns() {
    for (pthread_cond_t& wake_up : native_->wake_ups) pthread_cond_destroy(&wake_up);
    pthread_mutex_destroy(&native_->lock);
}

void Turns::wait_for(std::size_t turn) {
    pthread_cond_t& wake_up = native_->wake_ups[turn % native_->wake_ups.size()];
    pthread_mutex_lock(&native_->lock);
    while (native_->passed < turn) pthread_cond_wait(&wake_up, &native_->lock);
    pthread_mutex_unlock(&native_->lock);
}

void Turns::pass() {
    pthread_mutex_lock(&native_->lock);
    const std::size_t due = ++native_->passed;
    pthread_mutex_unlock(&native_->lock);
    pthread_cond_signal(&native_->wake_ups[due % native_->wake_ups.size()]);
}

}  // namespace zorvan::report
