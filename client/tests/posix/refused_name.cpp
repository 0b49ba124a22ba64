#include "refused_name.h"

namespace zorvan::client::testing {

std::string refused_name() {
    return std::string(5000, 'x');
}

}  // namespace zorvan::client::testing
