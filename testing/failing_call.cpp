#include "zorvan/testing/failing_call.h"

#include <cstdlib>

#include "system_call_table.h"

namespace zorvan::testing {

namespace {

FailingCall* active = nullptr;

}  // namespace

FailingCall::FailingCall(SystemCall call, int spared) : call_(call), spared_(spared) {
    if (active) std::abort();  // one at a time: a second would undo the first
    active = this;
    put_failing_call(call);
}

FailingCall::FailingCall(SystemCall call, Path path) : FailingCall(call) {
    path_ = std::move(path);
}

FailingCall::~FailingCall() {
    put_real_calls_back();
    active = nullptr;
}

bool FailingCall::fails_now(SystemCall call, const Path::Char* name) {
    FailingCall* failing = active;
    if (!failing || failing->call_ != call) return false;
    if (failing->path_ && !(name && failing->path_->native() == name)) return false;
    if (failing->spared_.fetch_sub(1) > 0) return false;
    ++failing->failures_;
    return true;
}

}  // namespace zorvan::testing
