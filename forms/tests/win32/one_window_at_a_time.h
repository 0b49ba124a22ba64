#pragma once
// CTest runs test processes side by side on one display; a window of another
// process would take the activation, and with it the keyboard focus, from ours.
// Every window test holds this while its window is shown.
#include "windows_api.h"

namespace forms::win32 {

class OneWindowAtATime {
  public:
    OneWindowAtATime() : mutex_(CreateMutexW(nullptr, FALSE, L"Local\\ZorvanWindowTests")) {
        if (mutex_) WaitForSingleObject(mutex_, INFINITE);
    }
    ~OneWindowAtATime() {
        if (!mutex_) return;
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
    OneWindowAtATime(const OneWindowAtATime&) = delete;
    OneWindowAtATime& operator=(const OneWindowAtATime&) = delete;

  private:
    HANDLE mutex_;
};

}  // namespace forms::win32
