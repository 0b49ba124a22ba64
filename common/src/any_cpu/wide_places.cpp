#include "../wide_places.h"

namespace zorvan {

// No vectors wider than the build's own are looked for.
WideSkip wide_skip() {
    return nullptr;
}

}  // namespace zorvan
