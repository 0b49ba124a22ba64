#pragma once
// What the run knows of one copier: the bytes it has sent, when it last
// said anything, and how it ended.
#include <chrono>
#include <optional>

#include "outcome.h"

namespace zorvan::collect {

class CopyWatch {
  public:
    using Clock = std::chrono::steady_clock;
    explicit CopyWatch(Clock::time_point started) : last_heard_(started) {}

    // Takes one byte from the copier; true when the copier is now to be told
    // to put its file in place.
    bool take(char byte, Clock::time_point now);
    // The copier's channel closed; one that closes before its outcome failed.
    void channel_closed();
    // The copier said nothing for the whole timeout.
    void give_up() { outcome_ = Outcome::NoAnswer; }

    bool ended() const { return outcome_.has_value(); }
    Outcome outcome() const { return outcome_.value_or(Outcome::NoAnswer); }
    // When the run gives up: the timeout after the copier's last word; none
    // once it is putting its file in place (a rename in the run's own
    // folder, which is never cut off) or has ended.
    std::optional<Clock::time_point> deadline(Clock::duration timeout) const;

  private:
    Clock::time_point last_heard_;
    bool placing_ = false;
    std::optional<Outcome> outcome_;
};

}  // namespace zorvan::collect
