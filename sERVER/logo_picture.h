#pragma once
// The viewer's logo: a "ZORVAN" mark drawn by our own code, 130 x 38 pixels.
#include "forms/control.h"

namespace zorvan::server {

// Drawn on first use; lives until the program ends.
const forms::Picture& logo_picture();

}  // namespace zorvan::server
