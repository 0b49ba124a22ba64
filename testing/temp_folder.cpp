#include "zorvan/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>

#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"

namespace zorvan::testing {

namespace fs = std::filesystem;

namespace {

std::u16string stem_of(FolderName name) {
    return name == FolderName::Cyrillic ? u"zorvan-папка-" : u"zorvan-";
}

// Random numbers keep parallel test processes apart, the counter the folders
// of one process; create_directory tells whether the name was really free.
fs::path fresh_folder(FolderName name) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (;;) {
        const std::string tail = std::to_string(random()) + "-" + std::to_string(counter++);
        const fs::path candidate =
            fs::temp_directory_path() / (stem_of(name) + std::u16string(tail.begin(), tail.end()));
        if (fs::create_directory(candidate)) return candidate;
    }
}

std::string cp1251_of(const fs::path& folder) {
    std::optional<std::string> text = utf16_to_cp1251(folder.u16string());
    if (!text) throw std::runtime_error("the temporary folder's path does not fit code page 1251");
    return *text;
}

// Tests leave read-only files and locked folders behind; they are given back
// before the removal. A symbolic link is left alone: its target is not ours.
void give_back_access(const fs::path& entry) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(entry, ignored);
    if (fs::is_symlink(status)) return;
    fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add, ignored);
    if (!fs::is_directory(status)) return;
    for (fs::directory_iterator child(entry, ignored), end; child != end;
         child.increment(ignored)) {
        give_back_access(child->path());
    }
}

// The path in UTF-8, for messages; a narrow string() may not hold it on Windows.
std::string shown(const fs::path& file) {
    const std::u8string text = file.u8string();
    return {text.begin(), text.end()};
}

}  // namespace

TempFolder::TempFolder(FolderName name) : folder_(fresh_folder(name)), text_(cp1251_of(folder_)) {}

TempFolder::~TempFolder() {
    give_back_access(folder_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string TempFolder::path(std::string_view name) const {
    std::string path = text_;
    path += kPathSeparator;
    path += name;
    return path;
}

fs::path TempFolder::fs_path(std::string_view name) const {
    return folder_ / native_path(name).native();
}

zorvan::Path TempFolder::native() const {
    return native_of(folder_);
}

zorvan::Path TempFolder::native(std::string_view name) const {
    return native_of(fs_path(name));
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    write_bytes(fs_path(name), bytes);
}

void TempFolder::write_lines(std::string_view name, const std::vector<std::string>& lines) const {
    write(name, crlf_lines(lines));
}

std::string TempFolder::read(std::string_view name) const {
    return read_bytes(fs_path(name));
}

bool TempFolder::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(fs_path(name), ignored);
}

std::set<std::string> TempFolder::names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        names.insert(entry.path().filename().string());
    return names;
}

void TempFolder::make_folder(std::string_view name) const {
    fs::create_directories(fs_path(name));
}

void write_bytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << shown(file);
}

std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace zorvan::testing

namespace zorvan {

std::ostream& operator<<(std::ostream& out, const Path& path) {
    return out << utf8_path(path);
}

}  // namespace zorvan
