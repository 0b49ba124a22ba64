#pragma once
// The operating system's side of a file written under a temporary name: every
// write lands whole or is reported.
#include <cstdint>
#include <string_view>

#include "zorvan/path.h"

namespace zorvan {

class StagedFile {
  public:
    StagedFile() = default;
    ~StagedFile() { close(); }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // A new file: a file or link left under the name is removed first (a
    // link itself, never what it leads to), and nothing is followed or written
    // through.
    bool create(const Path& path);
    // A new file under a name nothing holds yet; whatever stands there stays.
    bool create_new(const Path& path);
    bool write_all(std::string_view bytes);
    // True only when the data reached the disk and the close succeeded; the
    // file is closed either way.
    bool sync_and_close();
    void close();  // without syncing; for a file that is to be thrown away
    // `path` names the file this one made (the same device and inode, or
    // volume and file ID), not a link or a file put there since.
    bool is_at(const Path& path) const;

  private:
    std::intptr_t handle_ = -1;               // a POSIX descriptor or a Win32 HANDLE
    std::uint64_t unflushed_ = 0;             // bytes written since the disk was last told to start
    std::uint64_t device_ = 0, file_id_ = 0;  // which file was made
};

// True when `path` names nothing yet, or a plain file this process may write:
// what a file must allow before a run may put a new one in its place.
bool may_replace(const Path& path);

// Lets the system drop what it caches of the plain file at `path` now, as of
// a file about to be replaced: a large file's cached pages are otherwise freed
// one by one when the rename that replaces it removes it, while its user
// waits. Its bytes on the disk stay as they are; anything but a plain file is
// left alone.
void drop_cached_pages(const Path& path);

}  // namespace zorvan
