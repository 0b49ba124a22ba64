#pragma once
// Whether a path names a plain file, and how the file system spells its name.
#include <string>
#include <string_view>

#include "zorvan/path.h"

namespace zorvan {

struct Lookup {
    enum class Answer { Found, Empty, Failed };
    Answer answer = Answer::Empty;
    std::string name;  // bare file name when Found, as the file system spells it

    bool found() const { return answer == Answer::Found; }
    bool failed() const { return answer == Answer::Failed; }
};

// Only a plain file matches: folders, hidden and system files never do, nor
// does an empty path, nor a path that runs through a file. Failed when the
// system refuses the path (absent drive, malformed name, no access).
// Linux: a name starting with "." is hidden; FIFOs, sockets and devices never
// match and are never opened. Windows: < > " | ? * and control characters
// after the drive part make a malformed name; a reserved device name (CON,
// NUL, COM1, ... with or without extension) answers empty; "\\?\" is accepted.
Lookup file_lookup(std::string_view path);

// A path of the program's own files, in the system's own form.
Lookup file_lookup(const Path& path);

// The same answer without the name's spelling, for callers that only ask
// whether the file is there (the scanner): one attribute query per path.
Lookup::Answer file_presence(std::string_view path);

}  // namespace zorvan
