// Zorvan-Configuration: the catalogue editor.
#include "Config/form1.h"
#include "forms/run.h"
#include "zorvan/program_folder.h"

int main() {
    zorvan::config::Форма1 window(forms::system_services(), zorvan::program_folder());
    return forms::run(window.form());
}
