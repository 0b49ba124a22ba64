#include "refused_name.h"

namespace zorvan::client::testing {

std::string refused_name() {
    return "game?.exe";
}

}  // namespace zorvan::client::testing
