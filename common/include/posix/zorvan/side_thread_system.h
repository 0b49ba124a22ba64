#pragma once
// Linux runs a side thread (zorvan/side_thread.h).
namespace zorvan {

inline constexpr bool kSideThreadRuns = true;

}  // namespace zorvan
