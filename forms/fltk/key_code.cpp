#include "key_code.h"

#include "fl_headers.h"
#include "forms/keys.h"
#include "zorvan/cp1251.h"

namespace forms::fltk {

namespace {

constexpr unsigned char kDeleteByte = 127;

}  // namespace

std::optional<int> key_press_code() {
    const int key = Fl::event_key();
    if (key == FL_Enter || key == FL_KP_Enter) return kEnter;
    if (key == FL_BackSpace) return kBackspace;
    if (key == FL_Escape) return kEscape;
    if (Fl::event_state(FL_CTRL) && key >= 'a' && key <= 'z') return key - 'a' + 1;
    if (Fl::event_state(FL_ALT | FL_META) || Fl::event_length() <= 0) return std::nullopt;
    auto typed =
        zorvan::utf8_to_cp1251({Fl::event_text(), static_cast<std::size_t>(Fl::event_length())});
    if (!typed || typed->size() != 1) return std::nullopt;
    const auto byte = static_cast<unsigned char>(typed->front());
    if (byte < ' ' || byte == kDeleteByte) return std::nullopt;  // Delete and the like type nothing
    return byte;
}

}  // namespace forms::fltk
