// Zorvan-Client: tests every scan entry and writes the names found to the
// findings file. It shows no window: its one form, Форма1, is disabled and
// the whole run happens inside Форма1's Load, after which the program ends
// before the form could appear (so no window system is ever started).
#include "forms/alerts.h"
#include "forms/form.h"
#include "local_hour.h"
#include "scan_run.h"
#include "zorvan/command_line.h"
#include "zorvan/program_folder.h"

int main(int argc, char** argv) {
    forms::Form Форма1("Форма1", "Zorvan-Client", 1800, 1200);
    Форма1.set_enabled(false);

    int exit_status = zorvan::client::NormalEnd;
    Форма1.Load = [&] {
        forms::Alerts& alerts = forms::system_alerts();
        const zorvan::client::RunSetting setting{zorvan::program_folder(),
                                                 zorvan::argument_text(argc, argv),
                                                 zorvan::client::local_hour()};
        exit_status = zorvan::client::scan_run(alerts.message_box, alerts.beep, setting);
        Форма1.end();
    };
    Форма1.load();
    return exit_status;
}
