#include "turns.h"

#include <windows.h>

namespace zorvan::report {

struct Turns::Native {
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE passed_on = CONDITION_VARIABLE_INIT;
    std::size_t passed = 0;
};

Turns::Turns() : native_(std::make_unique<Native>()) {}

Turns::~Turns() = default;  // neither needs freeing

void Turns::wait_for(std::size_t turn) {
    AcquireSRWLockExclusive(&native_->lock);
    while (native_->passed < turn)
        SleepConditionVariableSRW(&native_->passed_on, &native_->lock, INFINITE, 0);
    ReleaseSRWLockExclusive(&native_->lock);
}

void Turns::pass() {
    AcquireSRWLockExclusive(&native_->lock);
    ++native_->passed;
    ReleaseSRWLockExclusive(&native_->lock);
    WakeAllConditionVariable(&native_->passed_on);
}

}  // namespace zorvan::report
