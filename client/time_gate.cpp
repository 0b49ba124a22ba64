#include "time_gate.h"

namespace zorvan::client {

bool time_gate_open(std::string_view argument_text, int hour) {
    return argument_text == "start" || hour == 7 || hour == 8;
}

}  // namespace zorvan::client
