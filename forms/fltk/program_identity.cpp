#include "program_identity.h"

#include <memory>
#include <optional>
#include <vector>

#include "fl_headers.h"
#include "icon_file.h"

namespace forms::fltk {

namespace {

std::optional<ProgramIdentity>& registered() {
    static std::optional<ProgramIdentity> identity;
    return identity;
}

}  // namespace

bool register_program_identity(const ProgramIdentity& identity) {
    registered() = identity;
    return true;
}

void apply_program_identity() {
    const std::optional<ProgramIdentity>& identity = registered();
    if (!identity) return;
    Fl_Window::default_xclass(identity->name);
    // FLTK keeps pointers to neither the images nor their pixels.
    const std::vector<IconImage> images = read_icon_file(identity->icon_file);
    std::vector<std::unique_ptr<Fl_RGB_Image>> icons;
    std::vector<const Fl_RGB_Image*> shown;
    for (const IconImage& image : images) {
        icons.push_back(
            std::make_unique<Fl_RGB_Image>(image.rgba.data(), image.width, image.height, 4));
        shown.push_back(icons.back().get());
    }
    if (!shown.empty()) Fl_Window::default_icons(shown.data(), static_cast<int>(shown.size()));
}

}  // namespace forms::fltk
