/*
 * Turns a copier's bytes into its deadline and its outcome; once an outcome stands, later bytes
 * and a closing channel change nothing.
 */
#include "copy_watch.h"

#include "copier.h"

namespace zorvan::collect {

bool CopyWatch::take(char byte, Clock::time_point now) {
    if (ended()) return false;
    last_heard_ = now;
    if (byte == kProgress) return false;
    if (byte == kReady) {
        placing_ = true;
        return true;
    }
    outcome_ = static_cast<Outcome>(byte);
    return false;
}

void CopyWatch::channel_closed() {
    // After kReady the source was already read whole, so a close then counts against placing the
    // file.
    if (!ended()) outcome_ = placing_ ? Outcome::WriteFailed : Outcome::Unreadable;
}

std::optional<CopyWatch::Clock::time_point> CopyWatch::deadline(Clock::duration timeout) const {
    if (ended() || placing_) return std::nullopt;
    return last_heard_ + timeout;
}

}  // namespace zorvan::collect
