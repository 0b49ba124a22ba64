#pragma once
// A key pressed and released through the X server, as a keyboard's (XTest),
// kept apart from the model's headers, which Xlib's macros would rewrite.
typedef struct _XDisplay Display;

namespace zorvan::bench {

constexpr unsigned long kBackSpaceKey = 0xff08;  // XK_BackSpace; Latin letters are their code

void press_key(Display* display, unsigned long keysym);

}  // namespace zorvan::bench
