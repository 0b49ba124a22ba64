#pragma once
// Windows runs no side thread (zorvan/side_thread.h): the 32-bit programs
// have no room left under their size for a thread layer, so the work that
// would be shared out is done by the caller alone.
namespace zorvan {

inline constexpr bool kSideThreadRuns = false;

}  // namespace zorvan
