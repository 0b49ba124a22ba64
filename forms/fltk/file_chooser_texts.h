#pragma once
// FLTK's file chooser in Russian, as the system's own Open dialog reads.

namespace forms::fltk {

// Sets the texts the chooser takes when it is made (its labels, the list of
// favourites, its alerts' buttons); call before making one.
void use_russian_chooser_texts();

// The chooser's button that opens the chosen file.
inline constexpr const char* kOpenButtonText = "Открыть";

}  // namespace forms::fltk
