#pragma once
// Turns taken in order by several threads: a thread waits until every turn
// before its own has passed, does its part and passes its turn on. The rows
// of a file made on several threads are written this way in their order.
#include <cstddef>

#include "wake_ups.h"

namespace zorvan::report {

class Turns {
  public:
    // `waiters`: how many threads at most wait at once, each for a turn of
    // its own; the thread whose turn comes is the only one woken.
    explicit Turns(std::size_t waiters);

    // Returns once `turn` turns (0, 1, ...) have passed: turn number `turn` is due.
    void wait_for(std::size_t turn);
    // The turn due ends and the next one is due; wakes the threads waiting.
    void pass();

  private:
    WakeUps wake_ups_;        // a wake-up per waiter
    std::size_t passed_ = 0;  // under the wake-ups' lock
};

}  // namespace zorvan::report
