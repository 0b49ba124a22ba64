#pragma once
// A small tmpfs mounted on a folder, for full-disk and read-only cases. Only
// root may mount; mounted() tells whether this machine allowed it.
#include <cstddef>
#include <string>

namespace zorvan::testing {

class SmallDisk {
  public:
    SmallDisk(std::string folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool make_read_only();
    // Fills the disk with a file `filler`, then frees `leave_free` bytes of it.
    bool fill_up(const std::string& filler, std::size_t leave_free);

  private:
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace zorvan::testing
