#pragma once
// The hour of the local clock, taken through the C library (so faketime works).

namespace zorvan::client {

// 0 to 23; -1 when the clock cannot be read.
int local_hour();

}  // namespace zorvan::client
