#pragma once
// Whether a path names a plain file, and how the file system spells its name.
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
Lookup file_lookup(std::string_view path);

}  // namespace zorvan
