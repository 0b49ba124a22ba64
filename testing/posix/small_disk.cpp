#include "zorvan/testing/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace zorvan::testing {

SmallDisk::SmallDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = geteuid() == 0 &&
               mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

bool SmallDisk::make_read_only() {
    return mounted_ &&
           mount("tmpfs", folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool SmallDisk::fill_up(const std::string& filler, std::size_t leave_free) {
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::vector<char> block(4096, 'f');
    off_t length = 0;
    for (ssize_t written; (written = write(fd, block.data(), block.size())) > 0;) length += written;
    const off_t kept = length > static_cast<off_t>(leave_free) ? length - leave_free : 0;
    const bool freed = ftruncate(fd, kept) == 0;
    return close(fd) == 0 && freed;
}

}  // namespace zorvan::testing
