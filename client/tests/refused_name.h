#pragma once
// A file name the system refuses rather than answers: on Linux a name longer
// than the system allows, on Windows a malformed name with a wildcard.
#include <string>

namespace zorvan::client::testing {

std::string refused_name();

}  // namespace zorvan::client::testing
