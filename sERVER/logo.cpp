// The logo opens the web address set at build time and shows the shell's answer.
#include "sERVER/Form1.h"
#include "zorvan/numbers.h"

namespace zorvan::server {

std::string logo_address() {
    return ZORVAN_LOGO_URL;
}

// With no address set, a click on the logo does nothing.
void Form1::Изображение1_Click() {
    if (logo_address_.empty()) return;
    const int result = services_.web_opener.open(logo_address_);
    services_.message_box.show(plain_number_text(result), forms::Icon::None, "Zorvan-Server");
}

}  // namespace zorvan::server
