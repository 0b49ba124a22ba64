#include "forms/run.h"

#include "window.h"

namespace forms {

int run(Form& form) {
    form.load();
    if (form.ended()) return 0;
    win32::FormWindow window(form);
    if (!window.created()) return 1;
    window.show();
    window.run_until_end();
    return 0;
}

}  // namespace forms
