// The exit button ends the program at once.
#include "sERVER/Form1.h"

namespace zorvan::server {

void Form1::Комманда1_Click() {
    form_.end();
}

}  // namespace zorvan::server
