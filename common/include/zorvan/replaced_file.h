#pragma once
// A file replaced whole: written under a temporary name beside it ("….part")
// and put in its place only when complete on the disk, so that a killed run,
// a full disk or a reader copying meanwhile never sees a half-written file.
// What stands under the temporary name until then is the staged file.
#include <string>
#include <string_view>

#include "zorvan/path.h"
#include "zorvan/staged_file.h"

namespace zorvan {

class ReplacedFile {
  public:
    explicit ReplacedFile(Path path);
    ~ReplacedFile();  // a file not put in place is thrown away; the old one stays
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    const Path& path() const { return path_; }
    // Where the file is written until it is put in place.
    const Path& temporary_path() const { return temporary_path_; }
    // False when the file may not be replaced (a folder, a read-only file) or
    // no temporary file can be made. What holds the temporary name is removed;
    // what cannot be (a folder, or under Wine a link) stays, and the file is
    // made under a fresh name beside it.
    bool open();
    // Drops what the system caches of the file to be replaced (see
    // drop_cached_pages()), so that put_in_place() does not wait for it: for
    // a thread of its own while other work runs.
    void drop_old_pages() const;
    // Gathers text and hands it to the system in chunks; false once any part
    // could not be stored, after which nothing more is stored.
    bool write(std::string_view text);
    // The text and a line end (CR LF), as LineWriter writes a line.
    bool write_line(std::string_view text);
    // True only when every write reached the disk and the file was closed.
    bool finish();
    // Renames the finished file over the old one; false, with nothing
    // renamed, when the temporary name holds some other file than the one
    // written, and false when the name then does.
    bool put_in_place();

  private:
    bool stage_under_fresh_name();
    bool store_pending();

    Path path_;
    Path temporary_path_;
    StagedFile file_;
    std::string pending_;  // text not yet handed to the system
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace zorvan
