#include "memory.h"

namespace zorvan::report {

// Windows's heap keeps freed blocks for the next request by itself.
void keep_memory_at_hand() {}

}  // namespace zorvan::report
