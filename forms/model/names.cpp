// The names kinds and aspects print by, for test output and Misuse messages.
#include "forms/control.h"

namespace forms {

std::string_view name_of(Kind kind) {
    switch (kind) {
        case Kind::Form: return "Form";
        case Kind::Frame: return "Frame";
        case Kind::Label: return "Label";
        case Kind::TextBox: return "TextBox";
        case Kind::ListBox: return "ListBox";
        case Kind::ComboBox: return "ComboBox";
        case Kind::Button: return "Button";
        case Kind::Image: return "Image";
    }
    return "?";
}

std::string_view name_of(Aspect aspect) {
    switch (aspect) {
        case Aspect::Text: return "Text";
        case Aspect::ItemAdded: return "ItemAdded";
        case Aspect::ItemsCleared: return "ItemsCleared";
        case Aspect::Selection: return "Selection";
        case Aspect::Enabled: return "Enabled";
        case Aspect::Focus: return "Focus";
    }
    return "?";
}

}  // namespace forms
