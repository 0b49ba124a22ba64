#pragma once
// Each platform's side of FailingCall: its failing version of a call put into
// common's table of system calls, and the real ones put back.
#include "zorvan/testing/failing_call.h"

namespace zorvan::testing {

void put_failing_call(SystemCall call);
void put_real_calls_back();

}  // namespace zorvan::testing
