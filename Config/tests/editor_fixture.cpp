#include "editor_fixture.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>

#include "zorvan/cp1251.h"
#include "zorvan/program_folder.h"

namespace editor_test {

namespace {

std::string utf8_of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const std::string name =
        "редактор-" + std::to_string(std::random_device{}()) + "-" +
        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
        std::to_string(counter++);
    path_ = fs::temp_directory_path() /
            fs::path(std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

// Tests may leave read-only or unreadable files behind; give them back first.
TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::recursive_directory_iterator entry(path_, ignored), end;
    for (; entry != end; entry.increment(ignored)) {
        fs::permissions(entry->path(), fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

std::string TempFolder::cp1251() const {
    return zorvan::utf8_to_cp1251(utf8_of(path_)).value();
}

std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string with_separators(std::string path) {
    for (char& c : path) {
        if (c == '|') c = zorvan::kPathSeparator;
    }
    return path;
}

Форма1& EditorTest::start() {
    window = std::make_unique<Форма1>(fakes.services, folder.cp1251());
    window->form().load();
    return *window;
}

void EditorTest::type_record(const std::string& name, const std::string& first,
                             const std::string& second) {
    window->GName.user_set_text(name);
    window->path1.user_set_text(first);
    window->path2.user_set_text(second);
}

}  // namespace editor_test
