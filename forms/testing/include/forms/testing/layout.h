#pragma once
// A window's control table checked against its form, one named row a control,
// the same way for every program's window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form.h"
#include "zorvan/cp1251.h"

namespace forms::testing {

struct LayoutRow {
    const char* name;
    Kind kind;
    const char* container;
    Rect rect;            // twips inside the container
    const char* caption;  // UTF-8
};

// The form holds these controls and no others, each of its kind, inside its
// container, in its place and with its caption.
inline void expect_layout(const Form& form, const std::vector<LayoutRow>& rows) {
    ASSERT_EQ(form.controls().size(), rows.size());
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Control* control = form.find(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind(), row.kind);
        EXPECT_EQ(control->container()->name(), row.container);
        const Rect rect = control->rect();
        EXPECT_EQ((std::vector<int>{rect.left, rect.top, rect.width, rect.height}),
                  (std::vector<int>{row.rect.left, row.rect.top, row.rect.width, row.rect.height}));
        EXPECT_EQ(control->text(), zorvan::cp1251(row.caption));
    }
}

// The names of the focus order's controls, in order.
inline std::vector<std::string> focus_order_names(const Form& form) {
    std::vector<std::string> names;
    for (const Control* control : form.focus_order()) names.push_back(control->name());
    return names;
}

}  // namespace forms::testing
