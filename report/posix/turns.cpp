#include "turns.h"

#include <pthread.h>

namespace zorvan::report {

struct Turns::Native {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t passed_on = PTHREAD_COND_INITIALIZER;
    std::size_t passed = 0;
};

Turns::Turns() : native_(std::make_unique<Native>()) {}

Turns::~Turns() {
    pthread_cond_destroy(&native_->passed_on);
    pthread_mutex_destroy(&native_->lock);
}

void Turns::wait_for(std::size_t turn) {
    pthread_mutex_lock(&native_->lock);
    while (native_->passed < turn) pthread_cond_wait(&native_->passed_on, &native_->lock);
    pthread_mutex_unlock(&native_->lock);
}

void Turns::pass() {
    pthread_mutex_lock(&native_->lock);
    ++native_->passed;
    pthread_mutex_unlock(&native_->lock);
    pthread_cond_broadcast(&native_->passed_on);
}

}  // namespace zorvan::report
