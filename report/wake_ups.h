#pragma once
// The system's side of turns.h: one lock and a numbered set of wake-ups that
// threads wait on while holding it.
#include <cstddef>
#include <memory>

namespace zorvan::report {

class WakeUps {
  public:
    explicit WakeUps(std::size_t count);  // at least one
    ~WakeUps();
    WakeUps(const WakeUps&) = delete;
    WakeUps& operator=(const WakeUps&) = delete;

    std::size_t count() const;
    void lock();
    void unlock();
    // With the lock held: gives it up until wake-up `index` is signalled
    // (or spuriously), then holds it again.
    void wait(std::size_t index);
    void wake(std::size_t index);  // one thread waiting on `index`, if any

  private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace zorvan::report
