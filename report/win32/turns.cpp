#include "turns.h"

#include <windows.h>

#include <vector>

namespace zorvan::report {

// The thread waiting for turn t waits on wake_ups[t % size].
struct Turns::Native {
    SRWLOCK lock = SRWLOCK_INIT;
    std::vector<CONDITION_VARIABLE> wake_ups;
    std::size_t passed = 0;
};

Turns::Turns(std::size_t waiters) : native_(std::make_unique<Native>()) {
    native_->wake_ups.assign(waiters < 1 ? 1 : waiters, CONDITION_VARIABLE_INIT);
}

Turns::~Turns() = default;  // neither the lock nor the wake-ups need freeing

void Turns::wait_for(std::size_t turn) {
    CONDITION_VARIABLE& wake_up = native_->wake_ups[turn % native_->wake_ups.size()];
    AcquireSRWLockExclusive(&native_->lock);
    while (native_->passed < turn) SleepConditionVariableSRW(&wake_up, &native_->lock, INFINITE, 0);
    ReleaseSRWLockExclusive(&native_->lock);
}

void Turns::pass() {
    AcquireSRWLockExclusive(&native_->lock);
    const std::size_t due = ++native_->passed;
    ReleaseSRWLockExclusive(&native_->lock);
    WakeConditionVariable(&native_->wake_ups[due % native_->wake_ups.size()]);
}

}  // namespace zorvan::report
