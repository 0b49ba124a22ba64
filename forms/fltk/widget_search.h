#pragma once
// Finding the widgets a composite FLTK dialog keeps to itself.
#include "fl_headers.h"

namespace forms::fltk {

// The first widget of the kind in the group or any group inside it.
template <class Widget>
Widget* find_in(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* child = group.child(i);
        if (auto* found = dynamic_cast<Widget*>(child)) return found;
        if (Fl_Group* inner = child->as_group()) {
            if (Widget* found = find_in<Widget>(*inner)) return found;
        }
    }
    return nullptr;
}

}  // namespace forms::fltk
