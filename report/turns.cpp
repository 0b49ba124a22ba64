#include "turns.h"

namespace zorvan::report {

// The thread waiting for turn t waits on wake-up t % count, so a pass wakes
// only the thread whose turn it is.
Turns::Turns(std::size_t waiters) : wake_ups_(waiters) {}

void Turns::wait_for(std::size_t turn) {
    wake_ups_.lock();
    while (passed_ < turn) wake_ups_.wait(turn % wake_ups_.count());
    wake_ups_.unlock();
}

void Turns::pass() {
    wake_ups_.lock();
    const std::size_t due = ++passed_;
    wake_ups_.unlock();
    wake_ups_.wake(due % wake_ups_.count());
}

}  // namespace zorvan::report
