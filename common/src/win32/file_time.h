#pragma once
// Between a FileTime and the system's FILETIME, which counts 100 ns steps from
// 1601-01-01 UTC; the one reverses the other exactly.
#include <windows.h>

#include <cstdint>

#include "zorvan/file_date.h"

namespace zorvan::win32 {

inline constexpr std::int64_t kStepsPerSecond = 10'000'000, kFrom1601To1970 = 11'644'473'600;

inline FileTime file_time_of(FILETIME time) {
    const auto steps = (static_cast<std::int64_t>(time.dwHighDateTime) << 32) |
                       static_cast<std::int64_t>(time.dwLowDateTime);
    return FileTime{steps / kStepsPerSecond - kFrom1601To1970,
                    static_cast<std::int32_t>(steps % kStepsPerSecond * 100)};
}

inline FILETIME system_file_time(FileTime time) {
    const std::uint64_t steps = static_cast<std::uint64_t>(
        (time.seconds + kFrom1601To1970) * kStepsPerSecond + time.nanoseconds / 100);
    return FILETIME{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
}

}  // namespace zorvan::win32
