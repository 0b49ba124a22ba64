#pragma once
// Shows a form as a real window of the platform and runs it to its end.
#include "forms/form.h"

namespace forms {

// When the platform can open no window (no display), says so on standard error
// and returns 1 before Load, so the program has done nothing. Otherwise raises
// Load, then (unless Load ended the program) shows the window and dispatches
// the user's input until the window is closed or the program ends.
// Returns the process exit status: the form's, or 1 when the window failed.
int run(Form& form);

}  // namespace forms
