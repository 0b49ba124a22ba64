#pragma once
// What became of one computer's findings in a run. A copier process sends its
// run these same letters, so each value is also the byte that says it.
#include <string_view>

namespace zorvan::collect {

enum class Outcome : char {
    Collected = 'C',     // the source became resultN.zrx
    ClockAhead = 'A',    // collected, but its time lies more than a day ahead
    Missing = 'M',       // nothing at the source path
    NotPlainFile = 'D',  // a folder, a FIFO, a device
    Unreadable = 'U',    // there, but it could not be read to its end
    NoAnswer = 'T',      // no answer within the timeout
    WriteFailed = 'W',   // the copy could not be written or put in place
    NotStarted = 'S',    // no copier process could be started
};

// True when the computer's file was put in place.
constexpr bool is_collected(Outcome outcome) {
    return outcome == Outcome::Collected || outcome == Outcome::ClockAhead;
}

// A failure of the run itself, not of the computer's source.
constexpr bool is_run_failure(Outcome outcome) {
    return outcome == Outcome::WriteFailed || outcome == Outcome::NotStarted;
}

// The reason as the run prints it (UTF-8); empty for a plain collection.
std::string_view reason_text(Outcome outcome);

}  // namespace zorvan::collect
