#pragma once
// The findings file, rewritten whole (see zorvan/replaced_file.h): one game
// name a line, put in place only by commit().
#include <string_view>

#include "zorvan/path.h"
#include "zorvan/replaced_file.h"

namespace zorvan::client {

class FindingsFile {
  public:
    explicit FindingsFile(zorvan::Path findings_path) : file_(std::move(findings_path)) {}

    bool open() { return file_.open(); }
    // One name line; false once any part of the findings could not be stored.
    bool add(std::string_view game_name);
    // Syncs and puts the new file in place; false, with the old findings file
    // kept, when any of that or any earlier write failed.
    bool commit() { return file_.finish() && file_.put_in_place(); }

  private:
    ReplacedFile file_;
};

}  // namespace zorvan::client
