/*
 * Implements the lock and the numbered wake-ups with a slim reader/writer lock, taken only in
 * exclusive mode, and one condition variable per number.
 */
#include "wake_ups.h"

#include <windows.h>

#include <vector>

namespace zorvan::report {

struct WakeUps::Native {
    SRWLOCK lock = SRWLOCK_INIT;
    std::vector<CONDITION_VARIABLE> wake_ups;
};

WakeUps::WakeUps(std::size_t count) : native_(std::make_unique<Native>()) {
    // At least one, so that callers can take a turn modulo count().
    native_->wake_ups.assign(count < 1 ? 1 : count, CONDITION_VARIABLE_INIT);
}

WakeUps::~WakeUps() = default;  // neither the lock nor the wake-ups need freeing

std::size_t WakeUps::count() const {
    return native_->wake_ups.size();
}
void WakeUps::lock() {
    AcquireSRWLockExclusive(&native_->lock);
}
void WakeUps::unlock() {
    ReleaseSRWLockExclusive(&native_->lock);
}

void WakeUps::wait(std::size_t index) {
    // May return without a signal, so the caller has to check its condition again in a loop.
    SleepConditionVariableSRW(&native_->wake_ups[index], &native_->lock, INFINITE, 0);
}

void WakeUps::wake(std::size_t index) {
    // A signal with no thread waiting is not kept for later.
    WakeConditionVariable(&native_->wake_ups[index]);
}

}  // namespace zorvan::report
