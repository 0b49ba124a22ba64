// Zorvan-Server: the census viewer.
#include "forms/run.h"
#include "sERVER/Form1.h"
#include "zorvan/command_line.h"
#include "zorvan/program_folder.h"

int main(int argc, char** argv) {
    zorvan::server::Form1 window(forms::system_services(), zorvan::program_folder(),
                                 zorvan::argument_text(argc, argv));
    return forms::run(window.form());
}
