#pragma once
// Shows a form as a real window of the platform and runs it to its end.
#include "forms/form.h"

namespace forms {

// Raises Load, then (unless Load ended the program) shows the window and
// dispatches the user's input until the window is closed or the program ends.
// Returns the process exit status.
int run(Form& form);

}  // namespace forms
