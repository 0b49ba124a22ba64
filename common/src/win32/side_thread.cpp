// The system's side of SideThread on Windows: none (see
// zorvan/side_thread_system.h).
#include "zorvan/side_thread.h"

namespace zorvan {

struct SideThread::Native {};

SideThread::SideThread() = default;
SideThread::~SideThread() = default;

bool SideThread::start(void (*)(void*), void*) {
    return false;
}

void SideThread::wait() {}

}  // namespace zorvan
