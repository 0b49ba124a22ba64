#include "zorvan/file_lookup.h"

#include <sys/stat.h>

#include <cerrno>

#include "zorvan/cp1251.h"

namespace zorvan {

namespace {

using Answer = Lookup::Answer;

// The last part of the path: the name as the caller spelled it, which on this
// letter-case-keeping file system is the spelling the file system holds.
std::string_view bare_name(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// stat follows symbolic links and never opens the file, so FIFOs and devices
// are only looked at.
Answer presence_at(const std::string& system_path) {
    struct stat info {};
    if (stat(system_path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Answer::Empty : Answer::Failed;
    }
    const std::string_view name = bare_name(system_path);
    const bool plain = S_ISREG(info.st_mode) && !name.empty() && name.front() != '.';
    return plain ? Answer::Found : Answer::Empty;
}

// The UTF-8 path goes into one buffer kept for the thread's life: a scan
// converts two paths per entry.
Answer presence(std::string_view path) {
    if (path.empty()) return Answer::Empty;
    if (path.find('\0') != std::string_view::npos) return Answer::Failed;
    thread_local std::string utf8_path;
    cp1251_to_utf8(path, utf8_path);
    return presence_at(utf8_path);
}

}  // namespace

Lookup file_lookup(std::string_view path) {
    const Answer answer = presence(path);
    if (answer != Answer::Found) return {answer, {}};
    return {answer, std::string(bare_name(path))};
}

Lookup::Answer file_presence(std::string_view path) {
    return presence(path);
}

Lookup file_lookup(const Path& file) {
    const std::string& path = file.native();
    if (path.empty()) return {Answer::Empty, {}};
    if (path.find('\0') != std::string::npos) return {Answer::Failed, {}};
    const Answer answer = presence_at(path);
    if (answer != Answer::Found) return {answer, {}};
    return {answer, cp1251(bare_name(path))};
}

}  // namespace zorvan
