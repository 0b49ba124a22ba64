#include "editor_fixture.h"

#include "zorvan/program_folder.h"

namespace zorvan::config {

std::string with_separators(std::string path) {
    for (char& c : path) {
        if (c == '|') c = zorvan::kPathSeparator;
    }
    return path;
}

Форма1& EditorTest::start() {
    window = std::make_unique<Форма1>(fakes.services, folder.native());
    window->form().load();
    return *window;
}

void EditorTest::type_record(const std::string& name, const std::string& first,
                             const std::string& second) {
    window->GName.user_set_text(name);
    window->path1.user_set_text(first);
    window->path2.user_set_text(second);
}

}  // namespace zorvan::config
