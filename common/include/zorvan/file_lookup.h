#pragma once
// Whether a path names a plain file, and how the file system spells its name.
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvan {

struct Lookup {
    enum class Answer { Found, Empty, Failed };
    Answer answer = Answer::Empty;
    std::string name;  // bare file name when Found, as the file system spells it

    bool found() const { return answer == Answer::Found; }
    bool failed() const { return answer == Answer::Failed; }
};

// Only a plain file matches: folders, hidden and system files never do, nor
// does an empty path. Failed when the system refuses the path (absent drive,
// malformed name, no access). Linux: a name starting with "." is hidden;
// FIFOs, sockets and devices never match and are never opened.
Lookup file_lookup(const std::filesystem::path& path);

// A path from a record file, in code page 1251. (The text overloads keep a
// text from ever being taken for a path of the system's own form.)
Lookup file_lookup(std::string_view cp1251_path);
inline Lookup file_lookup(const std::string& cp1251_path) {
    return file_lookup(std::string_view(cp1251_path));
}
inline Lookup file_lookup(const char* cp1251_path) {
    return file_lookup(std::string_view(cp1251_path));
}

}  // namespace zorvan
