#include "zorvan/file_end.h"

#include "system_files.h"
#include "zorvan/system_files.h"

namespace zorvan {

std::optional<std::string> file_end(const Path& path, std::size_t count) {
    const std::optional<std::uint64_t> length = file_length(path);
    if (!length) return std::nullopt;
    std::FILE* file = open_for_reading(path);
    if (!file) return std::nullopt;
    const std::uint64_t start = *length > count ? *length - count : 0;
    std::string bytes(static_cast<std::size_t>(*length - start), '\0');
    const bool read =
        seek_to(file, start) && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!read) return std::nullopt;
    return bytes;
}

}  // namespace zorvan
