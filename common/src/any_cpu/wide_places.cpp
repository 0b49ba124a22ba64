#include "../wide_places.h"

namespace zorvan {

// No vectors wider than the build's own are looked for.
WidePlace wide_place() {
    return nullptr;
}

}  // namespace zorvan
