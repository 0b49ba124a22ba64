// The names kinds and aspects print by, for test output and Misuse messages.
#include <array>

#include "forms/control.h"

namespace forms {

namespace {

// In the order of the enumerations.
constexpr std::array<std::string_view, 8> kKindNames = {"Form",    "Frame",    "Label",  "TextBox",
                                                        "ListBox", "ComboBox", "Button", "Image"};
constexpr std::array<std::string_view, 6> kAspectNames = {"Text",      "ItemsAdded", "ItemsCleared",
                                                          "Selection", "Enabled",    "Focus"};

static_assert(static_cast<std::size_t>(Kind::Image) + 1 == kKindNames.size());
static_assert(static_cast<std::size_t>(Aspect::Focus) + 1 == kAspectNames.size());

}  // namespace

std::string_view name_of(Kind kind) {
    return kKindNames.at(static_cast<std::size_t>(kind));
}

std::string_view name_of(Aspect aspect) {
    return kAspectNames.at(static_cast<std::size_t>(aspect));
}

}  // namespace forms
